#pragma once
// Layout of the code-list picker (dialog 137) in dialog units of its font: the list on the
// left, the code entry with its notes (or, for substances, the notes on the numbering eras
// with the links to the two correspondence tables) and the buttons on the right.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

inline constexpr std::array<ControlLayout, 13> kSearchListSelectControls{{
    {IDC_LISTSELECT_CODE, ControlKind::FilteredEdit, "", 138, 13, 104, 14},
    {IDC_LISTSELECT_CHECK, ControlKind::RoundButton, "チェック", 179, 31, 63, 18},
    {IDC_LISTSELECT_CHECK_ALL, ControlKind::RoundButton, "全てチェック", 181, 158, 66, 18},
    {IDC_LISTSELECT_CLEAR_ALL, ControlKind::RoundButton, "全てクリア", 181, 178, 66, 18},
    {IDOK, ControlKind::RoundButton, "OK", 181, 208, 66, 18, CONTROL_DEFAULT},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 181, 228, 66, 18},
    {IDC_LISTSELECT_LIST, ControlKind::CheckListBox, "", 9, 8, 122, 239},
    {IDC_LISTSELECT_CODE_GROUP, ControlKind::GroupBox, "コード入力でチェック", 135, 3, 113, 148,
     CONTROL_HIDDEN},
    {IDC_LISTSELECT_CHEM_NOTE, ControlKind::Label,
     "※第一種指定化学物質は、対象年度毎の対象物質を表示。\n"
     "番号の括弧内は、他の年度区分での\n"
     "物質番号です。\n"
     "\n"
     "物質番号の対照表\n"
     "\n"
     "・2009年度以前と2010年度以降\n"
     "・2022年度以前と2023年度以降",
     137, 43, 93, 110},
    {IDC_LISTSELECT_CODE_NOTE, ControlKind::Label,
     "コード番号を数字で入力し、\nチェックボタンをクリックするか\nEnter を押してください。\n"
     "コードはカンマ(,)区切りで\n複数指定することができます。\n数字の間にハイフン(-)を\n"
     "入力すると範囲指定できます。",
     141, 61, 93, 61},
    {IDC_LISTSELECT_LINK_2010, ControlKind::Link, "こちら", 225, 92, 18, 8},
    {IDC_LISTSELECT_LINK_HIDDEN, ControlKind::Link, "こちら", 141, 136, 24, 14, CONTROL_HIDDEN},
    {IDC_LISTSELECT_LINK_2023, ControlKind::Link, "こちら", 225, 106, 18, 8},
}};

inline constexpr DialogLayout kSearchListSelectLayout{
    137, "検索・抽出条件選択", "ＭＳ Ｐゴシック", 9, 255, 254, kSearchListSelectControls};
