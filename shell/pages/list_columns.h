#pragma once
// The columns of the two lists of a data page as the string table gives them: title, width in
// pixels and alignment (0 left, 1 right). Toolkit-free.
#include <string_view>
#include <vector>

#include "platform/drawing.h"

struct ListColumnText {
  std::string_view title;  // cp932
  int width = 0;
  int format = 0;          // 0 left-aligned, 1 right-aligned
};

// The list column of 法人番号, which data up to 2022 does not have.
constexpr int kCorporateNumberColumn = 5;

// The 16 columns of the row list (VIEWMODE_MATTER) or the 12 of the facility list
// (VIEWMODE_JIGYOSYO), their widths multiplied by `widthRatio` (see ColumnWidthRatio). With
// `hideCorporateNumber` the 法人番号 column has width 0.
std::vector<ListColumnText> ListColumnsOf(int viewMode, bool hideCorporateNumber,
                                          double widthRatio = 1.0);

// The string table's widths fit a font whose single-byte characters are half its height wide
// and double-byte ones its full height. This is how much wider `font` draws typical cell texts
// (a reference number, a corporate number, a substance, a submitting office) on `dc`, never
// below 1, so that the columns keep their proportions and still hold what they were made for.
double ColumnWidthRatio(platform::DrawingContext& dc, const platform::FontSpec& font);
