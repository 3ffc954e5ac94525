/*
 * Compile-time layout of the search dialog: 62 controls, joined to dialog id 132 with its title
 * and font. Each entry gives id, kind and caption, then x, y, width and height, with flags last
 * where any apply. Labels and group boxes that code does not address take -1. Three columns stand
 * side by side: the left box ends at x 165, the middle box starts at 168 and ends at 348, and the
 * right buttons start at 354.
 */
#pragma once
// Layout of the search dialog (dialog 132) in dialog units of its font: the list conditions
// on the left, the text and number conditions in the middle, the file and list buttons on the
// right.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

// Left box: six blocks 63 units apart, each a label, a 120 by 50 display and, at x 131, select and
// clear buttons 24 apart. The last block starts at y 332 and its display ends at 392, inside the
// box's bottom at 399. Middle box: rows 33 apart, each a label, an edit 140 wide at x 174, and a
// clear button at x 316. That button is set 4 units higher than the edit and 22 tall, so it spans
// the edit. The address row adds a list button at y 177, which pushes the later rows to 203, 236
// and 269.
inline constexpr std::array<ControlLayout, 62> kSearchDialogControls{{
    {-1, ControlKind::GroupBox, "マスタ項目で検索", 3, 6, 162, 393},
    {-1, ControlKind::Label, "提出先 (&N)", 9, 17, 120, 8},
    {IDC_SEARCH_SHOW_SUBMIT, ControlKind::Display, "", 9, 27, 120, 50},
    {IDC_SEARCH_SELECT_SUBMIT, ControlKind::RoundButton, "選択", 131, 29, 30, 22},
    {IDC_SEARCH_CLEAR_SUBMIT, ControlKind::RoundButton, "クリア", 131, 53, 30, 22},
    {-1, ControlKind::Label, "届出先大臣 (&M)", 9, 80, 120, 8},
    {IDC_SEARCH_SHOW_NOTICE, ControlKind::Display, "", 9, 90, 120, 50},
    {IDC_SEARCH_SELECT_NOTICE, ControlKind::RoundButton, "選択", 131, 92, 30, 22},
    {IDC_SEARCH_CLEAR_NOTICE, ControlKind::RoundButton, "クリア", 131, 116, 30, 22},
    {-1, ControlKind::Label, "主たる業種 (&D)", 9, 143, 120, 8},
    {IDC_SEARCH_SHOW_INDUSTRY, ControlKind::Display, "", 9, 153, 120, 50},
    {IDC_SEARCH_SELECT_INDUSTRY, ControlKind::RoundButton, "選択", 131, 155, 30, 22},
    {IDC_SEARCH_CLEAR_INDUSTRY, ControlKind::RoundButton, "クリア", 131, 179, 30, 22},
    {-1, ControlKind::Label, "第一種指定化学物質 (&K)", 9, 206, 120, 8},
    {IDC_SEARCH_SHOW_CHEM, ControlKind::Display, "", 9, 216, 120, 50},
    {IDC_SEARCH_SELECT_CHEM, ControlKind::RoundButton, "選択", 131, 218, 30, 22},
    {IDC_SEARCH_CLEAR_CHEM, ControlKind::RoundButton, "クリア", 131, 242, 30, 22},
    {-1, ControlKind::Label, "廃棄物の処理方法 (&G)", 9, 269, 120, 8},
    {IDC_SEARCH_SHOW_DISPOSAL, ControlKind::Display, "", 9, 279, 120, 50},
    {IDC_SEARCH_SELECT_DISPOSAL, ControlKind::RoundButton, "選択", 131, 281, 30, 22},
    {IDC_SEARCH_CLEAR_DISPOSAL, ControlKind::RoundButton, "クリア", 131, 305, 30, 22},
    {-1, ControlKind::Label, "廃棄物の種類 (&H)", 9, 332, 120, 8},
    {IDC_SEARCH_SHOW_WASTE, ControlKind::Display, "", 9, 342, 120, 50},
    {IDC_SEARCH_SELECT_WASTE, ControlKind::RoundButton, "選択", 131, 344, 30, 22},
    {IDC_SEARCH_CLEAR_WASTE, ControlKind::RoundButton, "クリア", 131, 368, 30, 22},

    {-1, ControlKind::GroupBox, "文字列・数値で検索", 168, 6, 180, 319},
    {-1, ControlKind::Label, "整理番号 (&S)", 174, 17, 140, 8},
    {IDC_SEARCH_REFNO, ControlKind::FilteredEdit, "", 174, 27, 140, 14},
    {IDC_SEARCH_CLEAR_REFNO, ControlKind::RoundButton, "クリア", 316, 23, 30, 22},
    {-1, ControlKind::Label, "事業者名称 (&C)", 174, 50, 140, 8},
    {IDC_SEARCH_COMPANY, ControlKind::Edit, "", 174, 60, 140, 14},
    {IDC_SEARCH_CLEAR_COMPANY, ControlKind::RoundButton, "クリア", 316, 56, 30, 22},
    {-1, ControlKind::Label, "事業所名称 (&B)", 174, 83, 140, 8},
    {IDC_SEARCH_PLANTNAME, ControlKind::Edit, "", 174, 93, 140, 14},
    {IDC_SEARCH_CLEAR_PLANTNAME, ControlKind::RoundButton, "クリア", 316, 89, 30, 22},
    {-1, ControlKind::Label, "事業所所在地の郵便番号 (&Z)", 174, 116, 140, 8},
    {IDC_SEARCH_ZIP, ControlKind::FilteredEdit, "", 174, 126, 140, 14},
    {IDC_SEARCH_CLEAR_ZIP, ControlKind::RoundButton, "クリア", 316, 122, 30, 22},
    {-1, ControlKind::Label, "事業所所在地 (&R)", 174, 149, 140, 8},
    {IDC_SEARCH_ADDRESS, ControlKind::Edit, "", 174, 159, 140, 14},
    {IDC_SEARCH_CLEAR_ADDRESS, ControlKind::RoundButton, "クリア", 316, 155, 30, 22},
    {IDC_SEARCH_ADDRESS_LIST, ControlKind::RoundButton, "リストから入力(&L)", 174, 177, 70, 22},
    {-1, ControlKind::Label, "排出先の河川、湖沼、海域等の名称 (&W)", 174, 203, 140, 8},
    {IDC_SEARCH_WATER, ControlKind::Edit, "", 174, 213, 140, 14},
    {IDC_SEARCH_CLEAR_WATER, ControlKind::RoundButton, "クリア", 316, 209, 30, 22},
    {-1, ControlKind::Label, "移動先の下水道終末処理施設の名称 (&T)", 174, 236, 140, 8},
    {IDC_SEARCH_SEWAGE, ControlKind::Edit, "", 174, 246, 140, 14},
    {IDC_SEARCH_CLEAR_SEWAGE, ControlKind::RoundButton, "クリア", 316, 242, 30, 22},
    {-1, ControlKind::Label, "従業員数 (&E)", 174, 269, 140, 8},
    {IDC_SEARCH_EMPLOYEE_MIN, ControlKind::FilteredEdit, "", 174, 279, 46, 14,
     CONTROL_RIGHT_ALIGNED},
    {-1, ControlKind::Label, "以上", 222, 282, 18, 8},
    {IDC_SEARCH_EMPLOYEE_MAX, ControlKind::FilteredEdit, "", 244, 279, 46, 14,
     CONTROL_RIGHT_ALIGNED},
    {-1, ControlKind::Label, "以下", 292, 282, 18, 8},
    {IDC_SEARCH_CLEAR_EMPLOYEE, ControlKind::RoundButton, "クリア", 316, 275, 30, 22},

    {IDC_SEARCH_SAVE, ControlKind::RoundButton, "検索条件保存", 354, 10, 80, 24},
    {IDC_SEARCH_LOAD, ControlKind::RoundButton, "検索条件読み込み", 354, 38, 80, 24},
    {IDC_SEARCH_NARROW, ControlKind::RoundButton, "絞込検索 (&P)", 354, 80, 80, 24},
    {IDC_SEARCH_NEW, ControlKind::RoundButton, "新規検索 (&O)", 354, 108, 80, 24},
    {IDC_SEARCH_ALL, ControlKind::RoundButton, "全レコード表示(&A)", 354, 136, 80, 24},
    {IDC_SEARCH_CHECKED, ControlKind::RoundButton, "チェック済を表示(&F)", 354, 164, 80, 24},
    {IDC_SEARCH_CLEAR_ALL, ControlKind::RoundButton, "全てクリア(&X)", 354, 206, 80, 24},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 354, 375, 80, 24},
}};

// kSearchDialogControls must hold exactly 62 entries. std::array fills any shortfall with empty
// entries and refuses extras at compile time, so a new control also raises the count. The & in
// captions marks the access letter, as in wx labels.
inline constexpr DialogLayout kSearchDialogLayout{
    132, "検索・抽出条件の設定", "ＭＳ Ｐゴシック", 9, 439, 414, kSearchDialogControls};
