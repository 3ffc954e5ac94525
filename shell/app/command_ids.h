#pragma once
// The program's command ids: menu commands, bar buttons and the platform's standard commands,
// with the numbers the program has always used. Window ids of wx never reach these numbers.

// The platform's standard commands routed to the application object.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_PRINT_SETUP = 57606;  // "プリンタの設定(&R)..."
// The platform's print commands, handled by the view.
constexpr int ID_FILE_PRINT = 57607;          // print with the print dialog
constexpr int ID_FILE_PRINT_DIRECT = 57608;   // print without dialog
constexpr int ID_FILE_PRINT_PREVIEW = 57609;  // print preview
constexpr int ID_APP_ABOUT = 57664;         // "ヴェルモラ のバージョン情報(&A)..."

// Help menu.
constexpr int ID_HELP_CONTENTS = 32807;  // "ヴェルモラ のヘルプ(&H)..."
constexpr int ID_HELP_SIMPLE = 32810;    // "ヴェルモラ の簡易版ヘルプ(&S)..."

// Main menu (menu 128).
constexpr int ID_FILE_IMPORT = 32771;        // "ファイル取込(&O)..."
constexpr int ID_FILE_EXPORT = 32772;        // "ファイル出力(&S)..."
constexpr int ID_PRINT_FORMS = 32788;        // "個別事業所ごとに帳票印刷(&N)"
constexpr int ID_PRINT_LIST = 32789;         // "画面一覧を印刷(&L)"
constexpr int ID_CLOSE_TAB = 32774;          // "タブを閉じる(&C)"
constexpr int ID_CLOSE_ALL_TABS = 32775;     // "全てのタブを閉じる(&A)"
constexpr int ID_APP_EXIT = 57665;           // "アプリケーションの終了(&X)"
constexpr int ID_EDIT_COPY = 57634;          // "コピー(&C)\tCtrl+C"
constexpr int ID_VIEW_PLANT_LIST = 32806;    // "事業所ごと一覧"
constexpr int ID_VIEW_MATTER_LIST = 32805;   // "物質ごと一覧"
constexpr int ID_VIEW_STATUS_BAR = 59393;    // "ステータスバー(&S)"
constexpr int ID_VIEW_TOOLBAR = 32777;       // "ツールバー(&D)"
constexpr int ID_SEARCH = 32780;             // "検索・抽出(&R)..."
constexpr int ID_SYUKEI = 32778;             // "排出量・移動量の集計(&M)..."
constexpr int ID_HIKAKU_AWAY = 32796;        // "経年比較(地域別・事業所別)(&K)..."
constexpr int ID_HIKAKU_INCS = 32798;        // "増減比較(事業所別)(&N)..."

// Tab menu (menu 163).
constexpr int ID_TABMENU_CLOSE = 32781;      // "このタブを閉じる"
constexpr int ID_TABMENU_CLOSE_ALL = 32782;  // "全てのタブを閉じる"
// List menu (menu 164).
constexpr int ID_CHECK_SELECTED = 32783;     // "選択範囲にチェックを入れる"
constexpr int ID_UNCHECK_SELECTED = 32784;   // "選択範囲のチェックを外す"
constexpr int ID_LISTMENU_COPY = 32785;      // "クリップボードにコピーする"
constexpr int ID_SHOW_SELECTED_JIGYOSYO = 32792;  // "事業所の情報を表示"
// Column menu (menu 165).
constexpr int ID_SORT_ASCENDING = 32786;     // "昇順で並び替え"
constexpr int ID_SORT_DESCENDING = 32787;    // "降順で並び替え"
// Print menu of the dialog bar (menu 166).
constexpr int ID_MENU_PRINT_FORMS = 32790;   // "個別事業所ごとに帳票印刷"
constexpr int ID_MENU_PRINT_LIST = 32791;    // "画面一覧を印刷"
// Graph menu of the result windows (menu 167).
constexpr int ID_GRAPH_COPY = 32793;         // "このグラフをクリップボードへコピー"
// Comparison menu of the dialog bar (menu 179).
constexpr int ID_MENU_HIKAKU_AWAY = 32800;   // "経年比較（地域別・事業所別）..."
constexpr int ID_MENU_HIKAKU_INCS = 32801;   // "増減比較（事業所別）..."
// View menu of the dialog bar (menu 180).
constexpr int ID_BARMENU_PLANT_LIST = 32808;   // "事業所ごと一覧"
constexpr int ID_BARMENU_MATTER_LIST = 32809;  // "物質ごと一覧"

// The print preview: its print command and the navigation bar's buttons (dialog 131).
constexpr int ID_PREVIEW_PRINT = 58116;          // "印刷(&P)..."
constexpr int ID_PREVIEW_LAST_FORM = 58119;      // last notification form
constexpr int ID_PREVIEW_PREVIOUS_FORM = 58120;
constexpr int ID_PREVIEW_NEXT_FORM = 58121;
constexpr int ID_PREVIEW_FIRST_FORM = 58122;
constexpr int ID_PREVIEW_LAST_PAGE = 58123;      // last page of the form shown
constexpr int ID_PREVIEW_PREVIOUS_PAGE = 58124;
constexpr int ID_PREVIEW_NEXT_PAGE = 58125;
constexpr int ID_PREVIEW_FIRST_PAGE = 58126;
