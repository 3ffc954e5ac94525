/*
 * Builds the titles, widths and alignment formats of the facility list and the row list from the
 * resource string tables, where column n's string is at the list's base ID plus n. The widths are
 * scaled by ColumnWidthRatio, which compares how the sample texts measure in the actual font with
 * how they measure in a recording context.
 */
#include "shell/pages/list_columns.h"

#include <algorithm>
#include <cmath>

#include "datastore/store/EViewMode.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/numbers.h"
#include "resources/string_table.h"

namespace {

constexpr int kMatterColumns = 16;
constexpr int kJigyosyoColumns = 12;

// Cell texts the column widths were made to hold, half-width and full-width alike.
constexpr std::string_view kTypicalTexts[] = {"E0110600000297-21", "3100482210000",
                                              "80( 80) キシレン", "神奈川県知事"};

}  // namespace

// Example: a stored width of 80 with a ratio of 1.25 gives 100; fractions are rounded to nearest.
std::vector<ListColumnText> ListColumnsOf(int viewMode, bool hideCorporateNumber,
                                          double widthRatio) {
  const bool matter = viewMode == VIEWMODE_MATTER;
  const int count = matter ? kMatterColumns : kJigyosyoColumns;
  const int titles = matter ? IDS_MATTER_LIST_TITLE : IDS_JIGYOSYO_LIST_TITLE;
  const int widths = matter ? IDS_MATTER_LIST_WIDTH : IDS_JIGYOSYO_LIST_WIDTH;
  const int aligns = matter ? IDS_MATTER_LIST_ALIGN : IDS_JIGYOSYO_LIST_ALIGN;
  std::vector<ListColumnText> columns(static_cast<std::size_t>(count));
  for (int column = 0; column < count; ++column) {
    ListColumnText& text = columns[static_cast<std::size_t>(column)];
    text.title = LoadResourceString(titles + column);
    const int width = platform::AtoI(LoadResourceString(widths + column));
    text.width = static_cast<int>(std::lround(width * widthRatio));
    text.format = platform::AtoI(LoadResourceString(aligns + column));
  }
  // Width 0 hides the column: ListControlModel neither draws it nor lets HitTest find it.
  if (hideCorporateNumber) columns[kCorporateNumberColumn].width = 0;
  return columns;
}

// The largest ratio over the sample texts, never below 1.0, so widths only grow; texts that
// measure 0 in the recording context are skipped so there is no division by zero.
double ColumnWidthRatio(platform::DrawingContext& dc, const platform::FontSpec& font) {
  // The recording context measures with exactly the metrics the widths were made for.
  platform::RecordingDrawingContext planned;
  planned.SetFont(font);
  dc.SaveState();
  dc.SetFont(font);
  double ratio = 1.0;
  for (const std::string_view text : kTypicalTexts) {
    const int plannedWidth = planned.GetTextExtent(text).width;
    if (plannedWidth > 0) {
      ratio = std::max(ratio, static_cast<double>(dc.GetTextExtent(text).width) / plannedWidth);
    }
  }
  dc.RestoreState();
  return ratio;
}
