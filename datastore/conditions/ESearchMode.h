#pragma once
// How a search job builds the page's lists; chosen by the button that closes the search
// dialog and handed to the store's search starter.

enum ESearchMode {
  SEARCH_NEW = 0,      // 新規検索: test every joined row
  SEARCH_NARROW = 1,   // 絞込検索: test the rows of the current list
  SEARCH_ALL = 2,      // 全レコード表示: keep every row
  SEARCH_CHECKED = 3,  // チェック済を表示: keep the checked rows
};
