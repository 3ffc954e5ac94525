#pragma once
// The sort panels over the comparison tables, in pixels of the panel: which columns each of the
// four panels offers and where their edges lie (over the columns of the table below), where a
// column's △ and ▽ stand, and the header the panel draws. Toolkit-free.
#include <span>
#include <string_view>

#include "platform/drawing.h"

// The panel a comparison table gets (ChooseHikakuSortPanel).
enum HikakuSortPanelKind {
  SORT_PANEL_PAIR = 0,   // regional table: the substance column and the six media
  SORT_PANEL_AWAY1 = 1,  // facility tables of every substance: the six facility columns
  SORT_PANEL_AWAY2 = 2,  // one substance: four facility columns and the six media
  SORT_PANEL_AWAY3 = 3,  // one substance and one medium: the six facility columns and 排出量
};
inline constexpr int kHikakuSortPanelKindCount = 4;

// A sortable column; its index in the panel is the key the panel reports.
struct HikakuSortColumn {
  int left;
  int right;
};

struct HikakuSortPanelLayout {
  int dialogId;
  int width;        // the panel, at least; the header lies at its left
  int headerWidth;  // the header band, as wide as the table's columns it stands over
  std::span<const HikakuSortColumn> columns;
};

inline constexpr int kHikakuSortPanelHeight = 95;
// The header band's rows: captions between these two rules, the sort buttons below.
inline constexpr int kHikakuSortHeaderTop = 16;
inline constexpr int kHikakuSortHeaderBottom = 64;
inline constexpr platform::Point kHikakuTopCountBoxPosition{5, 73};
inline constexpr platform::Point kHikakuTopCountEditPosition{52, 72};

const HikakuSortPanelLayout& GetHikakuSortPanelLayout(int kind);

// Where the △ and the ▽ of a column stand: at its left and its right edge, below the header.
platform::Rect AscendingButtonRect(const HikakuSortColumn& column);
platform::Rect DescendingButtonRect(const HikakuSortColumn& column);

// The panel's face: its title and hint, the header with the column captions (the regional
// panel's first column shows `firstCaption`, on two lines when it is wider than the column
// allows) and the words around the top-N field. Leaves the context as it was.
void PaintHikakuSortHeader(platform::DrawingContext& dc, int kind, std::string_view firstCaption);
