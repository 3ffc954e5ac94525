#pragma once
// The main frame's command mask: one bit per group of commands and dialog-bar buttons, and the
// three states the frame moves between. Toolkit-free.

enum ECommandMask : int {
  CMDBIT_IMPORT = 0x1,            // 32771 ファイル取込, button 904
  CMDBIT_EXPORT = 0x2,            // 32772 ファイル出力, button 905
  CMDBIT_VIEW_SELECT = 0x4,       // 32808, 32809 of the bar's view menu, button 1172
  CMDBIT_PRINT_SETUP = 0x10,      // 57606 プリンタの設定
  CMDBIT_CLOSE_TAB = 0x20,        // 32774 タブを閉じる
  CMDBIT_CLOSE_ALL_TABS = 0x40,   // 32775 全てのタブを閉じる
  CMDBIT_EXIT = 0x80,             // 57665 アプリケーションの終了
  CMDBIT_PRINT_FORMS = 0x100,     // 32788 個別事業所ごとに帳票印刷, button 907
  CMDBIT_PRINT_LIST = 0x200,      // 32789 画面一覧を印刷
  CMDBIT_STATUS_BAR = 0x400,      // 59393 ステータスバー
  CMDBIT_TOOLBAR = 0x800,         // 32777 ツールバー
  CMDBIT_SYUKEI = 0x1000,         // 32778 排出量・移動量の集計, button 908
  CMDBIT_HIKAKU = 0x2000,         // 32796, 32798, button 909; only with two pages or more
  CMDBIT_SEARCH = 0x10000,        // 32780 検索・抽出 and the list kinds 32805, 32806, button 906
  CMDBIT_HELP = 0x40000,          // help only; no state sets it
  CMDBIT_ABOUT = 0x100000,        // 57664, and the help commands
  CMDBIT_COPY = 0x200000,         // 57634 and 32785; only while a list line is selected
  CMDBIT_SORT = 0x400000,         // 32786, 32787

  // No data page: import, printer set-up, exit, the two bars, about and help.
  CMD_MASK_NODATA = 0x100C91,
  // A data page exists and nothing runs.
  CMD_MASK_ALL = 0x713FF7,
  // A job runs or a result window is open: exit, the two bars, about and help.
  CMD_MASK_BUSY = 0x100C80,
};
