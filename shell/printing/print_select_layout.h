#pragma once
// Layout of the print-choice dialog of the notification forms (dialog 136) in dialog units of
// its font: the choice of records in a group box, the preview and cancel buttons below right.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 5> kPrintSelectDialogControls{{
    {IDC_PRINTSELECT_GROUP, ControlKind::GroupBox, "印刷対象レコードの選択", 6, 7, 206, 55},
    {IDC_PRINTSELECT_NOTIFICATION, ControlKind::RadioButton,
     "チェックしたレコードを含む届出書のすべてのレコードを印刷", 14, 27, 190, 10, CONTROL_GROUP},
    {IDC_PRINTSELECT_CHECKED, ControlKind::RadioButton, "チェックしたレコードのみを印刷", 14, 44,
     190, 10},
    {IDOK, ControlKind::RoundButton, "印刷プレビュー(&P)", 131, 70, 80, 22, CONTROL_DEFAULT},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 131, 98, 80, 22},
}};

inline constexpr DialogLayout kPrintSelectDialogLayout{
    136, "印刷対象レコードの選択方式を選択", "ＭＳ Ｐゴシック", 9, 219, 129,
    kPrintSelectDialogControls};
