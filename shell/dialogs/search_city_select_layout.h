/*
 * Compile-time layout of the prefecture and municipality picker: ten controls, joined to dialog id
 * 138 with its title and font.
 */
#pragma once
// Layout of the prefecture and municipality picker (dialog 138) in dialog units of its font.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

// Left: the prefecture drop-down at y 8 above a check list from y 31. Right, at x 124 and 66 wide:
// the note lines at x 126, 11 apart from y 47; check-all and clear-all at y 203 and 223; OK and
// cancel at y 253 and 273.
inline constexpr std::array<ControlLayout, 10> kSearchCitySelectControls{{
    {IDOK, ControlKind::RoundButton, "OK", 124, 253, 66, 18, CONTROL_DEFAULT},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 124, 273, 66, 18},
    {IDC_CITYSELECT_LIST, ControlKind::CheckListBox, "", 8, 31, 110, 260},
    {IDC_CITYSELECT_PREF, ControlKind::DropDownList, "", 48, 8, 65, 81},
    {-1, ControlKind::Label, "都道府県：", 11, 11, 32, 8},
    {IDC_CITYSELECT_CHECK_ALL, ControlKind::RoundButton, "全てチェック", 124, 203, 66, 18},
    {IDC_CITYSELECT_CLEAR_ALL, ControlKind::RoundButton, "全てクリア", 124, 223, 66, 18},
    {IDC_CITYSELECT_NOTE1, ControlKind::Label, "市区町村の選択は", 126, 47, 56, 8},
    {IDC_CITYSELECT_NOTE2, ControlKind::Label, "同一都道府県内のみ", 126, 58, 63, 8},
    {IDC_CITYSELECT_NOTE3, ControlKind::Label, "選択可能です。", 126, 69, 46, 8},
}};

inline constexpr DialogLayout kSearchCitySelectLayout{
    138, "都道府県 市区町村 リスト入力ウィンドウ", "ＭＳ Ｐゴシック", 9, 198, 298,
    kSearchCitySelectControls};
