/*
 * Gives the export dialog's controls as a constexpr table that CLayoutDialog builds from.
 * CONTROL_GROUP starts a new radio group, which splits the radios into four independent choices:
 * output kind, records, order and format. The order radios open their own group, so they stay
 * separate from the record radios just above them. Each 戻す and クリア button's id is its base id plus
 * a file index: 0 to 2 for the three basic files and 3 and 4 for the merged and statistics files.
 * That index order differs from the order on screen.
 */
#pragma once
// Layout of the export dialog (dialog 135) in dialog units of its font: on the left the folder
// and the output kinds with their file names, on the right the choice of records and order,
// the header line, the format and the explanation of the chosen kind.
#include <array>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

// The array's count matches the 42 entries and must change with them. The 戻す and クリア buttons end
// at 186 + 28 = 214, inside the left group box's right edge of 4 + 214 = 218. When a caption needs
// more width, the fitting step stops at that box's frame.
inline constexpr std::array<ControlLayout, 42> kFileWriteDialogControls{{
    {-1, ControlKind::GroupBox, "ファイル形式の選択とファイル名設定", 4, 5, 214, 238},
    {-1, ControlKind::Label, "出力フォルダ", 18, 20, 39, 8},
    {IDC_FILEWRITE_FOLDER, ControlKind::Edit, "", 18, 30, 195, 14, CONTROL_READ_ONLY},
    {IDC_FILEWRITE_BROWSE, ControlKind::RoundButton, "参照(&R)", 134, 47, 80, 22},
    {IDC_FILEWRITE_MERGED, ControlKind::RadioButton, "統合ファイルで出力", 8, 72, 70, 10,
     CONTROL_GROUP},
    {IDC_FILEWRITE_MERGED_NAME, ControlKind::Edit, "", 18, 84, 137, 14},
    {IDC_FILEWRITE_RESTORE_FIRST + 3, ControlKind::RoundButton, "戻す", 157, 80, 28, 22},
    {IDC_FILEWRITE_CLEAR_FIRST + 3, ControlKind::RoundButton, "クリア", 186, 80, 28, 22},
    {IDC_FILEWRITE_STATISTICS, ControlKind::RadioButton, "統計用ファイルで出力", 8, 106, 87, 10},
    {IDC_FILEWRITE_STATISTICS_NAME, ControlKind::Edit, "", 18, 118, 137, 14},
    {IDC_FILEWRITE_RESTORE_FIRST + 4, ControlKind::RoundButton, "戻す", 157, 114, 28, 22},
    {IDC_FILEWRITE_CLEAR_FIRST + 4, ControlKind::RoundButton, "クリア", 186, 114, 28, 22},
    {IDC_FILEWRITE_BASIC, ControlKind::RadioButton, "基本ファイルで出力", 8, 140, 70, 10},
    {-1, ControlKind::Label, "・本紙ファイル", 18, 152, 42, 8},
    {IDC_FILEWRITE_PLANT_NAME, ControlKind::Edit, "", 18, 163, 137, 14},
    {IDC_FILEWRITE_RESTORE_FIRST, ControlKind::RoundButton, "戻す", 157, 159, 28, 22},
    {IDC_FILEWRITE_CLEAR_FIRST, ControlKind::RoundButton, "クリア", 186, 159, 28, 22},
    {-1, ControlKind::Label, "・別紙ファイル", 18, 181, 42, 8},
    {IDC_FILEWRITE_MATTER_NAME, ControlKind::Edit, "", 18, 192, 137, 14},
    {IDC_FILEWRITE_RESTORE_FIRST + 1, ControlKind::RoundButton, "戻す", 157, 188, 28, 22},
    {IDC_FILEWRITE_CLEAR_FIRST + 1, ControlKind::RoundButton, "クリア", 186, 188, 28, 22},
    {-1, ControlKind::Label, "・他業種ファイル", 18, 213, 48, 8},
    {IDC_FILEWRITE_INDUSTRY_NAME, ControlKind::Edit, "", 18, 221, 137, 14},
    {IDC_FILEWRITE_RESTORE_FIRST + 2, ControlKind::RoundButton, "戻す", 157, 217, 28, 22},
    {IDC_FILEWRITE_CLEAR_FIRST + 2, ControlKind::RoundButton, "クリア", 186, 217, 28, 22},
    {-1, ControlKind::GroupBox, "出力レコードの選択と出力順", 222, 5, 214, 144},
    {IDC_FILEWRITE_NOTIFICATION, ControlKind::RadioButton,
     "チェックしたレコードを含む届出書のすべてのレコードを出力", 230, 19, 190, 10, CONTROL_GROUP},
    {-1, ControlKind::Label, "（整理番号順に出力）", 251, 34, 62, 8},
    {IDC_FILEWRITE_CHECKED, ControlKind::RadioButton, "チェックしたレコードのみを出力", 230, 49,
     106, 10},
    {IDC_FILEWRITE_ORDER_KEY, ControlKind::RadioButton, "整理番号順に出力", 250, 64, 70, 10,
     CONTROL_GROUP},
    {IDC_FILEWRITE_ORDER_LIST, ControlKind::RadioButton, "画面一覧順に出力", 250, 79, 70, 10},
    {-1, ControlKind::EtchedLine, "", 226, 99, 207, 1},
    {IDC_FILEWRITE_HEADER, ControlKind::CheckBox, "データの冒頭に項目名を挿入(&H)", 231, 106, 132,
     10},
    {-1, ControlKind::Label, "（一行目に項目名があると、当プログラムで", 241, 121, 150, 8},
    {-1, ControlKind::Label, "データを取込むことはできません。）", 242, 133, 150, 8},
    {-1, ControlKind::GroupBox, "出力形式", 222, 156, 214, 38},
    {IDC_FILEWRITE_TEXT, ControlKind::RadioButton, "テキスト形式", 237, 173, 54, 10, CONTROL_GROUP},
    {IDC_FILEWRITE_XLSX, ControlKind::RadioButton, "Excel形式", 345, 171, 46, 10},
    {-1, ControlKind::Label, "説明", 222, 199, 15, 8},
    {IDC_FILEWRITE_EXPLANATION, ControlKind::Label, "", 223, 211, 213, 56},
    {IDC_FILEWRITE_OUTPUT, ControlKind::RoundButton, "ファイル出力(&S)", 356, 278, 80, 22},
    {IDCANCEL, ControlKind::RoundButton, "キャンセル", 356, 302, 80, 22},
}};

// Dialog 135, a 9-point face and a client area of 443 by 331 dialog units. There is no IDOK entry,
// so the output button keeps its own id, and only キャンセル becomes wxID_CANCEL.
inline constexpr DialogLayout kFileWriteDialogLayout{
    135, "ファイルの出力", "ＭＳ Ｐゴシック", 9, 443, 331, kFileWriteDialogControls};
