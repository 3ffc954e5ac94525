#pragma once
// The program's own window messages. They travel synchronously from a window to the one that
// handles them (SendWindowMessage, shell/WindowMessageEvent.h), never posted.

constexpr int WM_APP = 0x8000;

constexpr int WM_JOB_CANCEL = WM_APP + 101;            // progress dialog -> frame
constexpr int WM_SHOW_JIGYOSYO = WM_APP + 110;         // wParam: main-sheet record of the
                                                       // store lParam (CVelmoraData*)
constexpr int WM_INNERTAB_NOTIFY = WM_APP + 300;       // data page -> frame
constexpr int WM_PRINT_PAGE_CHANGED = WM_APP + 301;    // wParam page, lParam page count
constexpr int WM_PREVIEW_REFRESH = WM_APP + 305;       // view while printing -> frame
constexpr int WM_INNERTAB_CONTEXTMENU = WM_APP + 310;  // screen x, y
constexpr int WM_INNERTAB_HEADERMENU = WM_APP + 311;   // screen x, y
constexpr int WM_INNERTAB_SELECTION = WM_APP + 312;    // no effect
constexpr int WM_PRINT_SYUKEI_TABLE = WM_APP + 320;
constexpr int WM_PRINT_HIKAKU_TABLE = WM_APP + 321;
constexpr int WM_PRINT_SYUKEI_GRAPH = WM_APP + 322;
constexpr int WM_PRINT_HIKAKU_GRAPH = WM_APP + 323;
constexpr int WM_SYUKEI_TABLE_DESTROYED = WM_APP + 500;
constexpr int WM_SYUKEI_TABLE_CLOSED = WM_APP + 501;
constexpr int WM_GRAPH_CLOSED = WM_APP + 502;
constexpr int WM_HIKAKU_TABLE_DESTROYED = WM_APP + 503;
constexpr int WM_HIKAKU_TABLE_CLOSED = WM_APP + 504;
constexpr int WM_CPANEL_COMMAND = WM_APP + 600;      // wParam: id of the pressed button
constexpr int WM_CPANEL_KEYDOWN = WM_APP + 601;      // wParam: virtual key
constexpr int WM_RESULT_SORT = WM_APP + 1000;        // wParam +1/-1, lParam sort key
constexpr int WM_RESULT_COUNT = WM_APP + 1001;       // wParam: number of items to show
constexpr int WM_CONTENT_HSCROLL = WM_APP + 1010;    // wParam: horizontal offset
