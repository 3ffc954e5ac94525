/*
 * Holds every menu of the program as constant tables. Each menu number leads to a row of pop-ups,
 * and each pop-up to its items, where an item of id 0 with empty text is a separator.
 * FindMenuLayout looks up one menu by number, and HasMenuCommand searches every item of every
 * menu.
 */
#include "resources/menus.h"

#include <array>

namespace {

// The separators here and in every later table share id 0, which is why HasMenuCommand refuses 0
// outright.
constexpr MenuItemLayout kFileItems[] = {
    {32771, "ファイル取込(&O)..."},
    {32772, "ファイル出力(&S)..."},
    {0, ""},
    {32788, "個別事業所ごとに帳票印刷(&N)"},
    {32789, "画面一覧を印刷(&L)"},
    {57606, "プリンタの設定(&R)..."},
    {0, ""},
    {32774, "タブを閉じる(&C)"},
    {32775, "全てのタブを閉じる(&A)"},
    {0, ""},
    {57665, "アプリケーションの終了(&X)"},
};
constexpr MenuItemLayout kEditItems[] = {
    {57634, "コピー(&C)\tCtrl+C"},
};
constexpr MenuItemLayout kViewItems[] = {
    {32806, "事業所ごと一覧"},
    {32805, "物質ごと一覧"},
    {0, ""},
    {32777, "ツールバー(&D)"},
    {59393, "ステータスバー(&S)"},
};
constexpr MenuItemLayout kToolItems[] = {
    {32780, "検索・抽出(&R)..."},
    {0, ""},
    {32778, "排出量・移動量の集計(&M)..."},
    {0, ""},
    {32796, "経年比較(地域別・事業所別)(&K)..."},
    {32798, "増減比較(事業所別)(&N)..."},
};
constexpr MenuItemLayout kHelpItems[] = {
    {32807, "ヴェルモラ のヘルプ(&H)..."},
    {32810, "ヴェルモラ の簡易版ヘルプ(&S)..."},
    {0, ""},
    {57664, "ヴェルモラ のバージョン情報(&A)..."},
};
// The bar's order, with File first and Help last.
constexpr MenuPopupLayout kMainPopups[] = {
    {"ファイル(&F)", kFileItems},
    {"編集(&E)", kEditItems},
    {"表示(&V)", kViewItems},
    {"ツール(&T)", kToolItems},
    {"ヘルプ(&H)", kHelpItems},
};

constexpr MenuItemLayout kTabItems[] = {
    {32781, "このタブを閉じる"},
    {32782, "全てのタブを閉じる"},
};
// Each context menu holds exactly one pop-up, so that pop-up's items make up the whole menu.
constexpr MenuPopupLayout kTabPopups[] = {{"PMENU_TABCLOSE", kTabItems}};

constexpr MenuItemLayout kListItems[] = {
    {32783, "選択範囲にチェックを入れる"},
    {32784, "選択範囲のチェックを外す"},
    {0, ""},
    {32785, "クリップボードにコピーする"},
    {0, ""},
    {32792, "事業所の情報を表示"},
};
constexpr MenuPopupLayout kListPopups[] = {{"PMENU_LIST", kListItems}};

constexpr MenuItemLayout kColumnItems[] = {
    {32786, "昇順で並び替え"},
    {32787, "降順で並び替え"},
};
constexpr MenuPopupLayout kColumnPopups[] = {{"PMENU_SORT", kColumnItems}};

constexpr MenuItemLayout kPrintItems[] = {
    {32790, "個別事業所ごとに帳票印刷"},
    {32791, "画面一覧を印刷"},
};
constexpr MenuPopupLayout kPrintPopups[] = {{"PMENU_PRINT", kPrintItems}};

constexpr MenuItemLayout kGraphItems[] = {
    {32793, "このグラフをクリップボードへコピー"},
};
constexpr MenuPopupLayout kGraphPopups[] = {{"PMENU_GRAPH", kGraphItems}};

// These items have their own ids, 32800 and 32801, not the ids of the similar Tools items (32796,
// 32798).
constexpr MenuItemLayout kHikakuItems[] = {
    {32800, "経年比較（地域別・事業所別）..."},
    {32801, "増減比較（事業所別）..."},
};
constexpr MenuPopupLayout kHikakuPopups[] = {{"PMENU_HIKAKU", kHikakuItems}};

constexpr MenuItemLayout kViewSelectItems[] = {
    {32808, "事業所ごと一覧"},
    {32809, "物質ごと一覧"},
};
constexpr MenuPopupLayout kViewSelectPopups[] = {{"PMENU_VIEW", kViewSelectItems}};

// std::array deduces its element type and its count of eight. Every number appears once, so the
// first match FindMenuLayout finds is the only one.
constexpr std::array kMenus = {
    MenuLayout{MENU_MAIN, kMainPopups},     MenuLayout{MENU_TAB, kTabPopups},
    MenuLayout{MENU_LIST, kListPopups},     MenuLayout{MENU_COLUMN, kColumnPopups},
    MenuLayout{MENU_PRINT, kPrintPopups},   MenuLayout{MENU_GRAPH, kGraphPopups},
    MenuLayout{MENU_HIKAKU, kHikakuPopups}, MenuLayout{MENU_VIEW_SELECT, kViewSelectPopups},
};

}  // namespace

// Linear scan of eight entries. The returned pointer is into static storage and stays valid for
// the program's life.
const MenuLayout* FindMenuLayout(int id) {
  for (const MenuLayout& menu : kMenus) {
    if (menu.id == id) return &menu;
  }
  return nullptr;
}

// Example: 32800 is found in the PMENU_HIKAKU pop-up. 32799 appears in no table, and the search
// falls through to false.
bool HasMenuCommand(int commandId) {
  if (commandId == 0) return false;
  for (const MenuLayout& menu : kMenus) {
    for (const MenuPopupLayout& popup : menu.popups) {
      for (const MenuItemLayout& item : popup.items) {
        if (item.id == commandId) return true;
      }
    }
  }
  return false;
}
