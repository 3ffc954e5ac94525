#pragma once
// Layout of the print preview's navigation bar (dialog 131) in dialog units of its font: the
// notification form with its number and count between the first/previous and next/last
// buttons, then the page within the form the same way.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/command_ids.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 14> kPreviewDialogbarControls{{
    {-1, ControlKind::Label, "届出書：", 5, 5, 26, 8, CONTROL_RIGHT_ALIGNED},
    {ID_PREVIEW_FIRST_FORM, ControlKind::IconButton, "", 32, 3, 12, 12},
    {ID_PREVIEW_PREVIOUS_FORM, ControlKind::IconButton, "", 45, 3, 12, 12},
    {IDC_PREVIEW_FORM, ControlKind::FilteredEdit, "", 58, 3, 34, 12, CONTROL_RIGHT_ALIGNED},
    {IDC_PREVIEW_FORM_COUNT, ControlKind::Edit, "", 92, 3, 38, 12,
     CONTROL_READ_ONLY | CONTROL_RIGHT_ALIGNED},
    {ID_PREVIEW_NEXT_FORM, ControlKind::IconButton, "", 131, 3, 12, 12},
    {ID_PREVIEW_LAST_FORM, ControlKind::IconButton, "", 144, 3, 12, 12},
    {-1, ControlKind::Label, "ページ：", 191, 5, 26, 8, CONTROL_RIGHT_ALIGNED},
    {ID_PREVIEW_FIRST_PAGE, ControlKind::IconButton, "", 219, 3, 12, 12},
    {ID_PREVIEW_PREVIOUS_PAGE, ControlKind::IconButton, "", 232, 3, 12, 12},
    {IDC_PREVIEW_PAGE, ControlKind::FilteredEdit, "", 245, 3, 34, 12, CONTROL_RIGHT_ALIGNED},
    {IDC_PREVIEW_PAGE_COUNT, ControlKind::Edit, "", 279, 3, 38, 12,
     CONTROL_READ_ONLY | CONTROL_RIGHT_ALIGNED},
    {ID_PREVIEW_NEXT_PAGE, ControlKind::IconButton, "", 318, 3, 12, 12},
    {ID_PREVIEW_LAST_PAGE, ControlKind::IconButton, "", 331, 3, 12, 12},
}};

inline constexpr DialogLayout kPreviewDialogbarLayout{
    131, "", "ＭＳ Ｐゴシック", 9, 355, 18, kPreviewDialogbarControls};
