/*
 * A compile-time description of the multi-year comparison set-up dialog, read as data. Each
 * control entry gives its id, kind, text, x, y, width and height, and sometimes flags; -1 is the
 * id of labels and group boxes. CONTROL_GROUP starts a radio group, and the regional radios start
 * a second group at IDC_CFGAWAY_NATION. The two group boxes span x 173 to 343 and 349 to 519.
 * キャンセル ends at 439 + 80 = 519, level with the right box's edge.
 */
#pragma once
// Layout of the multi-year comparison set-up (dialog 181) in dialog units of its font: the
// current page and the pages to compare on the left, the regional mode in the middle, the
// facility mode on the right, OK / キャンセル at the bottom right. The two mode radios come
// first so that they form one group.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

// 34 is the exact number of entries: adding one needs this count raised, because extra
// initializers do not compile and a larger count leaves default entries at the end.
inline constexpr std::array<ControlLayout, 34> kCfgHikakuAwayControls{{
    {IDC_CFGAWAY_REGIONAL, ControlKind::RadioButton, "地域の経年変化を表示", 180, 14, 100, 10,
     CONTROL_GROUP},
    {IDC_CFGAWAY_FACILITY, ControlKind::RadioButton, "個別事業所の経年変化を表示", 356, 14, 120,
     10},
    {-1, ControlKind::Label, "・元となるデータ", 7, 10, 100, 9},
    {IDC_HIKAKU_CURRENT_NAME, ControlKind::Edit, "", 12, 21, 150, 13, CONTROL_READ_ONLY},
    {-1, ControlKind::Label, "・比較対象データ( 4つまで )", 7, 44, 120, 9},
    {IDC_CFGAWAY_PAGES, ControlKind::CheckListBox, "", 12, 55, 150, 90},
    {-1, ControlKind::GroupBox, "", 173, 4, 170, 254},
    {IDC_CFGAWAY_NATION, ControlKind::RadioButton, "全国　（全データ）を一括で集計", 188, 32,
     130, 10, CONTROL_GROUP},
    {IDC_CFGAWAY_PREF, ControlKind::RadioButton, "都道府県別に集計", 188, 48, 80, 10},
    {IDC_CFGAWAY_SHOW_PREF, ControlKind::Display, "", 198, 61, 105, 44},
    {IDC_CFGAWAY_SELECT_PREF, ControlKind::RoundButton, "選択", 307, 61, 30, 21},
    {IDC_CFGAWAY_CLEAR_PREF, ControlKind::RoundButton, "クリア", 307, 84, 30, 21},
    {IDC_CFGAWAY_CITY, ControlKind::RadioButton, "市区町村別に集計", 188, 115, 80, 10},
    {IDC_CFGAWAY_SHOW_CITY, ControlKind::Display, "", 198, 128, 105, 44},
    {IDC_CFGAWAY_SELECT_CITY, ControlKind::RoundButton, "選択", 307, 128, 30, 21},
    {IDC_CFGAWAY_CLEAR_CITY, ControlKind::RoundButton, "クリア", 307, 151, 30, 21},
    {IDC_CFGAWAY_PAIR_MATTER, ControlKind::CheckBox, "第一種指定化学物質を指定", 188, 182, 110,
     10},
    {IDC_CFGAWAY_SHOW_CHEM, ControlKind::Display, "", 198, 195, 105, 44},
    {IDC_CFGAWAY_SELECT_CHEM, ControlKind::RoundButton, "選択", 307, 195, 30, 21},
    {IDC_CFGAWAY_CLEAR_CHEM, ControlKind::RoundButton, "クリア", 307, 218, 30, 21},
    {-1, ControlKind::GroupBox, "", 349, 4, 170, 254},
    {-1, ControlKind::Label, "・都道府県を選択( 必須 )", 364, 32, 110, 9},
    {IDC_HIKAKU_PREF_LIST, ControlKind::DropDownList, "", 374, 43, 100, 120},
    {-1, ControlKind::Label, "・事業所を選択", 364, 66, 80, 9},
    {IDC_HIKAKU_SHOW_PLANTS, ControlKind::Display, "", 374, 77, 105, 55},
    {IDC_HIKAKU_SELECT_PLANTS, ControlKind::RoundButton, "選択", 483, 77, 30, 21},
    {IDC_HIKAKU_CLEAR_PLANTS, ControlKind::RoundButton, "クリア", 483, 100, 30, 21},
    {IDC_CFGAWAY_AWAY_MATTER, ControlKind::CheckBox, "第一種指定化学物質を指定", 364, 145, 110,
     10},
    {IDC_HIKAKU_MATTER_LIST, ControlKind::DropDownList, "", 374, 158, 140, 120},
    {IDC_CFGAWAY_EXHAUST, ControlKind::CheckBox, "排出先を指定", 364, 182, 80, 10},
    {IDC_CFGAWAY_EXHAUST_LIST, ControlKind::DropDownList, "", 374, 195, 70, 120},
    {-1, ControlKind::Label, "同一年度のファイルを選択した場合も比較してしまいます。", 60, 270,
     230, 9},
    {IDOK, ControlKind::RoundButton, "OK", 353, 265, 80, 22},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 439, 265, 80, 22},
}};

// Dialog number, caption, font face and size, then the width and height; the buttons end at y 265
// + 22 = 287, inside the height of 294.
inline constexpr DialogLayout kCfgHikakuAwayLayout{
    181, "経年比較設定画面", "ＭＳ Ｐゴシック", 9, 523, 294, kCfgHikakuAwayControls};
