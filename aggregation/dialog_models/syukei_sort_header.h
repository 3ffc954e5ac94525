#pragma once
// The sort band over an aggregation table, in pixels of the band (986 x 130): the header it
// draws (column captions over the table's columns, the band's title and hints) and where its
// buttons and check boxes lie, one △/▽ pair per sort key and one check box per output column.
#include <string_view>

#include "platform/drawing.h"

inline constexpr platform::Rect kSyukeiSortHeaderRect{0, 0, 986, 130};

// One column of the band: its sort key, the x of its △ and ▽ buttons and, for the columns
// that are printed and written, the x of its check box and its SyukeiColumn (-1: none).
struct SyukeiSortColumn {
  int sortKey;
  int ascendingX;
  int descendingX;
  int checkBoxX;
  int outputColumn;
};

// Left to right: the first column (code order), 届出数, the four releases and their total,
// the two transfers and their total, the overall total.
inline constexpr SyukeiSortColumn kSyukeiSortColumns[] = {
    {0, 1, 122, -1, -1},     {10, 145, 170, 162, 0}, {1, 193, 258, 230, 1},
    {2, 280, 346, 318, 2},   {3, 369, 434, 406, 3},  {4, 457, 522, 494, 4},
    {5, 545, 610, 582, 5},   {6, 633, 698, 670, 6},  {7, 721, 786, 758, 7},
    {8, 809, 874, 846, 8},   {9, 897, 962, 934, 9},
};

inline constexpr platform::Size kSyukeiSortButtonSize{22, 23};
inline constexpr int kSyukeiSortButtonY = 37;
inline constexpr int kSyukeiOutputCheckBoxY = 63;
inline constexpr platform::Point kSyukeiTopCountBoxPosition{5, 80};
inline constexpr platform::Point kSyukeiTopCountEditPosition{52, 79};

// Draws the band's header: the first column's caption ("排出先", "主たる業種",
// "第一種指定化学物質"; on two lines when wider than the column allows) and the fixed texts.
// Leaves the context's font and colours as they were.
void PaintSyukeiSortHeader(platform::DrawingContext& dc, std::string_view firstCaption);
