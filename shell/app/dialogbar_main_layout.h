#pragma once
// Layout of the main dialog bar (dialog 130) in dialog units of its font: the seven command
// buttons, the note on the substance numbering with its two links, and the unit note.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 12> kDialogbarMainControls{{
    {IDC_BAR_IMPORT, ControlKind::RoundButton, "ファイル取込", 6, 2, 45, 35},
    {IDC_BAR_EXPORT, ControlKind::RoundButton, "ファイル出力", 51, 2, 45, 35},
    {IDC_BAR_SEARCH, ControlKind::RoundButton, "検索・抽出", 96, 2, 45, 35},
    {IDC_BAR_PREVIEW, ControlKind::RoundButton, "印刷ﾌﾟﾚﾋﾞｭｰ", 141, 2, 45, 35},
    {IDC_BAR_SYUKEI, ControlKind::RoundButton, "排出量集計", 186, 2, 45, 35},
    {IDC_BAR_HIKAKU, ControlKind::RoundButton, "比較", 231, 2, 45, 35},
    {IDC_BAR_VIEW_SELECT, ControlKind::RoundButton, "表示切替", 276, 2, 45, 35},
    {IDC_BAR_MATTER_NOTE, ControlKind::Label,
     "※第一種指定化学物質は、対象年度毎の対象物質を表示。\n"
     "第一種指定化学物質の番号は、2023年度以降は管理番号、2022年度までは政令（号）番号で表記。\n"
     "2009年度まで及び2010年度以降の新旧対照物質一覧は\n"
     "2022年度まで及び2023年度以降の新旧対照物質一覧は",
     329, 6, 312, 33},
    // The two links end the third and the fourth line of the note.
    {IDC_BAR_LINK_RELATION, ControlKind::Link, "こちら", 508, 21, 20, 8},
    {IDC_BAR_LINK_RELATION2, ControlKind::Link, "こちら", 508, 30, 20, 8},
    {IDC_BAR_UNIT_NOTE, ControlKind::Label, "単位：kg（ダイオキシン類はmg-TEQ）", 547, 30, 118, 9},
    // Never shown.
    {IDC_BAR_LINK_HIDDEN, ControlKind::Link, "こちら", 709, 12, 22, 12, CONTROL_HIDDEN},
}};

inline constexpr DialogLayout kDialogbarMainLayout{
    130, "", "ＭＳ Ｐゴシック", 8, 785, 47, kDialogbarMainControls};
