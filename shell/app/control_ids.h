#pragma once
// Ids of the controls inside the program's dialogs and bars, as their layouts number them.

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Progress dialog.
constexpr int IDC_PROGRESS_BAR = 910;

// Facility details window.
constexpr int IDC_JIGYOSYO_GROUP_NOTIFIER = 1500;   // group box "届出者"
constexpr int IDC_JIGYOSYO_GROUP_FACILITY = 1510;   // group box "事業所"
constexpr int IDC_JIGYOSYO_INDUSTRY_LIST = 1120;    // list of the further industries

// Search dialog (dialog 132). List conditions: "選択", "クリア" and the display of each.
constexpr int IDC_SEARCH_SELECT_SUBMIT = 1000;
constexpr int IDC_SEARCH_SELECT_NOTICE = 1001;
constexpr int IDC_SEARCH_SELECT_INDUSTRY = 1002;
constexpr int IDC_SEARCH_SELECT_CHEM = 1003;
constexpr int IDC_SEARCH_SELECT_DISPOSAL = 1004;
constexpr int IDC_SEARCH_SELECT_WASTE = 1005;
constexpr int IDC_SEARCH_CLEAR_SUBMIT = 1010;
constexpr int IDC_SEARCH_CLEAR_NOTICE = 1011;
constexpr int IDC_SEARCH_CLEAR_INDUSTRY = 1012;
constexpr int IDC_SEARCH_CLEAR_CHEM = 1013;
constexpr int IDC_SEARCH_CLEAR_DISPOSAL = 1021;
constexpr int IDC_SEARCH_CLEAR_WASTE = 1022;
constexpr int IDC_SEARCH_SHOW_SUBMIT = 1030;
constexpr int IDC_SEARCH_SHOW_NOTICE = 1031;
constexpr int IDC_SEARCH_SHOW_INDUSTRY = 1032;
constexpr int IDC_SEARCH_SHOW_CHEM = 1033;
constexpr int IDC_SEARCH_SHOW_DISPOSAL = 1041;
constexpr int IDC_SEARCH_SHOW_WASTE = 1043;
// Text and number conditions and their "クリア" buttons.
constexpr int IDC_SEARCH_REFNO = 1034;
constexpr int IDC_SEARCH_COMPANY = 1035;
constexpr int IDC_SEARCH_PLANTNAME = 1036;
constexpr int IDC_SEARCH_ADDRESS = 1037;
constexpr int IDC_SEARCH_WATER = 1038;
constexpr int IDC_SEARCH_EMPLOYEE_MIN = 1039;
constexpr int IDC_SEARCH_EMPLOYEE_MAX = 1040;
constexpr int IDC_SEARCH_ZIP = 1042;
constexpr int IDC_SEARCH_SEWAGE = 1044;
constexpr int IDC_SEARCH_CLEAR_REFNO = 1014;
constexpr int IDC_SEARCH_CLEAR_COMPANY = 1015;
constexpr int IDC_SEARCH_CLEAR_PLANTNAME = 1016;
constexpr int IDC_SEARCH_CLEAR_ZIP = 1017;
constexpr int IDC_SEARCH_CLEAR_ADDRESS = 1018;
constexpr int IDC_SEARCH_CLEAR_WATER = 1019;
constexpr int IDC_SEARCH_CLEAR_EMPLOYEE = 1020;
constexpr int IDC_SEARCH_CLEAR_SEWAGE = 1023;
constexpr int IDC_SEARCH_ADDRESS_LIST = 913;  // "リストから入力(&L)"
constexpr int IDC_SEARCH_NEW = 1101;
constexpr int IDC_SEARCH_NARROW = 1102;
constexpr int IDC_SEARCH_ALL = 1103;
constexpr int IDC_SEARCH_CHECKED = 1104;
constexpr int IDC_SEARCH_CLEAR_ALL = 1105;
constexpr int IDC_SEARCH_SAVE = 1173;
constexpr int IDC_SEARCH_LOAD = 1174;

// Code-list picker (dialog 137).
constexpr int IDC_LISTSELECT_CODE = 965;          // code entry
constexpr int IDC_LISTSELECT_CHECK = 980;         // "チェック"
constexpr int IDC_LISTSELECT_CHECK_ALL = 979;     // "全てチェック"
constexpr int IDC_LISTSELECT_CLEAR_ALL = 981;     // "全てクリア"
constexpr int IDC_LISTSELECT_LIST = 986;
constexpr int IDC_LISTSELECT_CODE_GROUP = 967;    // "コード入力でチェック", hidden
constexpr int IDC_LISTSELECT_CHEM_NOTE = 912;
constexpr int IDC_LISTSELECT_CODE_NOTE = 913;
constexpr int IDC_LISTSELECT_LINK_2010 = 1231;    // correspondence table of 2009 / 2010
constexpr int IDC_LISTSELECT_LINK_HIDDEN = 1214;
constexpr int IDC_LISTSELECT_LINK_2023 = 60003;   // correspondence table of 2022 / 2023

// Prefecture and municipality picker (dialog 138).
constexpr int IDC_CITYSELECT_LIST = 914;
constexpr int IDC_CITYSELECT_PREF = 915;
constexpr int IDC_CITYSELECT_CHECK_ALL = 979;
constexpr int IDC_CITYSELECT_CLEAR_ALL = 981;
constexpr int IDC_CITYSELECT_NOTE1 = 972;
constexpr int IDC_CITYSELECT_NOTE2 = 973;
constexpr int IDC_CITYSELECT_NOTE3 = 974;

// Facility picker (dialog 193).
constexpr int IDC_PLANT_LIST = 986;
constexpr int IDC_PLANT_FIND = 1206;
constexpr int IDC_PLANT_GROUP = 1207;
constexpr int IDC_PLANT_CLEAR = 1205;
constexpr int IDC_PLANT_NARROW = 1102;
constexpr int IDC_PLANT_ALL = 1103;

// Main dialog bar (dialog 130): its buttons reach the main frame as commands of these ids.
constexpr int IDC_BAR_IMPORT = 904;         // "ファイル取込"
constexpr int IDC_BAR_EXPORT = 905;         // "ファイル出力"
constexpr int IDC_BAR_SEARCH = 906;         // "検索・抽出"
constexpr int IDC_BAR_PREVIEW = 907;        // "印刷ﾌﾟﾚﾋﾞｭｰ"
constexpr int IDC_BAR_SYUKEI = 908;         // "排出量集計"
constexpr int IDC_BAR_HIKAKU = 909;         // "比較"
constexpr int IDC_BAR_VIEW_SELECT = 1172;   // "表示切替"
constexpr int IDC_BAR_UNIT_NOTE = 1211;     // "単位：kg（ダイオキシン類はmg-TEQ）"
constexpr int IDC_BAR_MATTER_NOTE = 1212;   // the note on the substance numbering
constexpr int IDC_BAR_LINK_HIDDEN = 1213;
constexpr int IDC_BAR_LINK_RELATION = 1231;   // "こちら": "新旧物質対照表.pdf"
constexpr int IDC_BAR_LINK_RELATION2 = 60003; // "こちら": "211015reflist.pdf"

// Import dialog (dialog 134).
constexpr int IDC_FILEREAD_PLANT_PATH = 916;      // main-sheet file
constexpr int IDC_FILEREAD_MATTER_PATH = 917;     // attachment file
constexpr int IDC_FILEREAD_INDUSTRY_PATH = 918;   // industries file
constexpr int IDC_FILEREAD_BROWSE = 919;          // "参照(&R)"
constexpr int IDC_FILEREAD_CLEAR_PLANT = 920;     // "クリア" of each file
constexpr int IDC_FILEREAD_CLEAR_MATTER = 921;
constexpr int IDC_FILEREAD_CLEAR_INDUSTRY = 922;
constexpr int IDC_FILEREAD_DROP_GROUP = 923;      // "基本ファイルの取込み", takes dropped files

// Export dialog (dialog 135). The kind, selection, order and format radios count from the
// first of their group as the request's values do.
constexpr int IDC_FILEWRITE_EXPLANATION = 912;     // text of the chosen output kind
constexpr int IDC_FILEWRITE_BASIC = 924;           // "基本ファイルで出力"
constexpr int IDC_FILEWRITE_MERGED = 925;          // "統合ファイルで出力"
constexpr int IDC_FILEWRITE_STATISTICS = 926;      // "統計用ファイルで出力"
constexpr int IDC_FILEWRITE_PLANT_NAME = 927;      // main-sheet file name
constexpr int IDC_FILEWRITE_MATTER_NAME = 928;     // attachment file name
constexpr int IDC_FILEWRITE_INDUSTRY_NAME = 929;   // industries file name
constexpr int IDC_FILEWRITE_OUTPUT = 930;          // "ファイル出力(&S)"
constexpr int IDC_FILEWRITE_BROWSE = 931;          // "参照(&R)"
constexpr int IDC_FILEWRITE_CLEAR_FIRST = 950;     // "クリア": main sheet, attachment,
                                                   // industries, merged, statistics (950-954)
constexpr int IDC_FILEWRITE_RESTORE_FIRST = 955;   // "戻す" in the same order (955-959)
constexpr int IDC_FILEWRITE_FOLDER = 960;          // output folder, read-only
constexpr int IDC_FILEWRITE_MERGED_NAME = 961;
constexpr int IDC_FILEWRITE_STATISTICS_NAME = 962;
constexpr int IDC_FILEWRITE_NOTIFICATION = 982;    // whole notifications of checked rows
constexpr int IDC_FILEWRITE_CHECKED = 983;         // checked rows only
constexpr int IDC_FILEWRITE_ORDER_KEY = 984;       // "整理番号順に出力"
constexpr int IDC_FILEWRITE_ORDER_LIST = 985;      // "画面一覧順に出力"
constexpr int IDC_FILEWRITE_HEADER = 987;          // "データの冒頭に項目名を挿入(&H)"
constexpr int IDC_FILEWRITE_TEXT = 1177;           // "テキスト形式"
constexpr int IDC_FILEWRITE_XLSX = 1178;           // "Excel形式"

// Print-choice dialog of the notification forms (dialog 136).
constexpr int IDC_PRINTSELECT_NOTIFICATION = 988;  // whole notifications of checked rows
constexpr int IDC_PRINTSELECT_CHECKED = 989;       // checked rows only
constexpr int IDC_PRINTSELECT_GROUP = 1122;

// Aggregation set-up dialog (dialog 140). The range radios count SyukeiArea from 932, the item
// radios SyukeiKind from 939; "選択" and "クリア" count ESyukeiList from 942 and 946.
constexpr int IDC_CFGSYUKEI_NATION = 932;          // "全国　（全データ）を一括で集計"
constexpr int IDC_CFGSYUKEI_PREF = 933;            // "都道府県別に集計"
constexpr int IDC_CFGSYUKEI_CITY = 934;            // "市区町村別に集計"
constexpr int IDC_CFGSYUKEI_SHOW_INDUSTRY = 935;   // displays of the four selections
constexpr int IDC_CFGSYUKEI_SHOW_CHEM = 936;
constexpr int IDC_CFGSYUKEI_SHOW_PREF = 937;
constexpr int IDC_CFGSYUKEI_SHOW_CITY = 938;
constexpr int IDC_CFGSYUKEI_EXHAUST = 939;         // "排出先 別"
constexpr int IDC_CFGSYUKEI_INDUSTRY = 940;        // "主たる業種 別"
constexpr int IDC_CFGSYUKEI_MATTER = 941;          // "第一種指定化学物質 別"
constexpr int IDC_CFGSYUKEI_SELECT_FIRST = 942;    // "選択": industries, substances,
                                                   // prefectures, municipalities (942-945)
constexpr int IDC_CFGSYUKEI_CLEAR_FIRST = 946;     // "クリア" in the same order (946-949)

// Button band of the aggregation table window (dialog 141).
constexpr int IDC_PANEL_GRAPH = 1123;              // "グラフ表示"
constexpr int IDC_PANEL_PRINT = 1124;              // "印刷"
constexpr int IDC_PANEL_FILE = 1125;               // "ファイル出力"
constexpr int IDC_PANEL_BACK = 1126;               // "戻る"
constexpr int IDC_PANEL_CONDITIONS = 1127;         // "絞込み条件表示"
constexpr int IDC_PANEL_TITLE1 = 1191;
constexpr int IDC_PANEL_TITLE2 = 1192;

// Sort band over the aggregation table (dialog 142). The buttons count SyukeiSortKey from their
// first id; the output check boxes are 1190 for 届出数 and 1181-1189 for the columns 1 to 9.
constexpr int IDC_SORTPANEL_ASCENDING_FIRST = 1128;   // "△" (1128-1138)
constexpr int IDC_SORTPANEL_DESCENDING_FIRST = 1140;  // "▽" (1140-1150)
constexpr int IDC_SORTPANEL_TOP_COUNT_BOX = 1157;     // applies the top-N count
constexpr int IDC_SORTPANEL_TOP_COUNT = 1158;         // the top-N count
constexpr int IDC_SORTPANEL_OUTPUT_FIRST = 1181;      // output check boxes of columns 1 to 9
constexpr int IDC_SORTPANEL_OUTPUT_NOTICE = 1190;     // output check box of 届出数
constexpr int IDC_SORTPANEL_NOTE = 1212;
constexpr int IDC_SORTPANEL_LINK_2010 = 1231;         // "こちら": "新旧物質対照表.pdf"
constexpr int IDC_SORTPANEL_LINK_2023 = 60003;        // "こちら": "211015reflist.pdf"

// Button bar of the comparison result window (dialog 183).
constexpr int IDC_HIKAKUPANEL_BACK = 1169;         // "戻る"
constexpr int IDC_HIKAKUPANEL_GRAPH = 1208;        // "グラフ表示"
constexpr int IDC_HIKAKUPANEL_PRINT = 1171;        // "印刷"
constexpr int IDC_HIKAKUPANEL_FILE = 1209;         // "ファイル出力"

// Button band of the graph windows (dialog 172).
constexpr int IDC_GRAPHPANEL_CLOSE = 1152;         // "閉じる"
constexpr int IDC_GRAPHPANEL_PRINT = 1175;         // "印刷"
constexpr int IDC_GRAPHPANEL_FILE = 1176;          // "ファイル出力"

// Output dialog of the result windows (dialog 176). The format and unit radios count from the
// first of their group as the dialog's choices do.
constexpr int IDC_CSVOUT_FOLDER = 1154;        // output folder, read-only
constexpr int IDC_CSVOUT_EXPLANATION = 1155;   // "説明", read-only
constexpr int IDC_CSVOUT_BROWSE = 1156;        // "参照(&R)"
constexpr int IDC_CSVOUT_FIRST_FORMAT = 1177;  // "CSV形式" or "BMP形式"
constexpr int IDC_CSVOUT_SECOND_FORMAT = 1178; // "Excel形式" or "JPEG形式"
constexpr int IDC_CSVOUT_PER_REGION = 1179;    // "都道府県別" or "市区町村別"
constexpr int IDC_CSVOUT_ONE_FILE = 1180;      // "1つにまとめる"
constexpr int IDC_CSVOUT_UNIT_GROUP = 1193;    // "出力単位"

// Navigation bar of the print preview (dialog 131); its buttons carry the ID_PREVIEW_* ids.
constexpr int IDC_PREVIEW_FORM = 975;        // form number, digits only
constexpr int IDC_PREVIEW_PAGE = 976;        // page in the form, digits only
constexpr int IDC_PREVIEW_FORM_COUNT = 977;  // number of forms, read-only
constexpr int IDC_PREVIEW_PAGE_COUNT = 978;  // pages of the form, read-only

// The comparison set-ups (dialogs 181 and 182): the controls both have.
constexpr int IDC_HIKAKU_CURRENT_NAME = 1165;  // data-set name of the current page, read-only
constexpr int IDC_HIKAKU_PREF_LIST = 1167;     // prefecture names
constexpr int IDC_HIKAKU_SHOW_PLANTS = 1206;   // display of the chosen facilities
constexpr int IDC_HIKAKU_SELECT_PLANTS = 1210; // "選択"
constexpr int IDC_HIKAKU_CLEAR_PLANTS = 1205;  // "クリア"
constexpr int IDC_HIKAKU_MATTER_LIST = 969;    // substances

// Multi-year comparison set-up (dialog 181). The area radios count SyukeiArea from 1219.
constexpr int IDC_CFGAWAY_PAGES = 1164;        // the other pages, ticked to be compared
constexpr int IDC_CFGAWAY_REGIONAL = 1216;     // "地域の経年変化を表示"
constexpr int IDC_CFGAWAY_FACILITY = 1217;     // "個別事業所の経年変化を表示"
constexpr int IDC_CFGAWAY_NATION = 1219;       // "全国　（全データ）を一括で集計"
constexpr int IDC_CFGAWAY_PREF = 1220;         // "都道府県別に集計"
constexpr int IDC_CFGAWAY_CITY = 1221;         // "市区町村別に集計"
constexpr int IDC_CFGAWAY_SHOW_PREF = 1222;
constexpr int IDC_CFGAWAY_SELECT_PREF = 1224;
constexpr int IDC_CFGAWAY_CLEAR_PREF = 1225;
constexpr int IDC_CFGAWAY_SHOW_CITY = 1223;
constexpr int IDC_CFGAWAY_SELECT_CITY = 1226;
constexpr int IDC_CFGAWAY_CLEAR_CITY = 1227;
constexpr int IDC_CFGAWAY_PAIR_MATTER = 966;   // "第一種指定化学物質を指定" of the regional mode
constexpr int IDC_CFGAWAY_SHOW_CHEM = 1215;
constexpr int IDC_CFGAWAY_SELECT_CHEM = 1228;
constexpr int IDC_CFGAWAY_CLEAR_CHEM = 1229;
constexpr int IDC_CFGAWAY_AWAY_MATTER = 967;   // "第一種指定化学物質を指定" of the facility mode
constexpr int IDC_CFGAWAY_EXHAUST = 964;       // "排出先を指定"
constexpr int IDC_CFGAWAY_EXHAUST_LIST = 968;  // the six media

// Increase/decrease set-up (dialog 182). The medium radios count MediumKind from 1230.
constexpr int IDC_CFGINCS_BASE_LIST = 1170;    // the other pages, one chosen as the base
constexpr int IDC_CFGINCS_MATTER = 1202;       // "第一種指定化学物質を指定"
constexpr int IDC_CFGINCS_RANGE = 1201;        // "増減範囲を指定"
constexpr int IDC_CFGINCS_MEDIUM_FIRST = 1230; // "大気" to "廃棄物" (1230-1235)
constexpr int IDC_CFGINCS_RATE = 1194;         // "増減割合(%)"
constexpr int IDC_CFGINCS_AMOUNT = 1195;       // "増減量(kg)"
constexpr int IDC_CFGINCS_AMOUNT_MIN = 1197;   // kilogram bounds: 以上, 以下
constexpr int IDC_CFGINCS_AMOUNT_MAX = 1198;
constexpr int IDC_CFGINCS_RATE_MIN = 1199;     // percent bounds: 以上, 以下
constexpr int IDC_CFGINCS_RATE_MAX = 1200;
