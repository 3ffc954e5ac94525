#include "shell/pages/list_columns.h"

#include "datastore/store/EViewMode.h"
#include "platform/numbers.h"
#include "resources/string_table.h"

namespace {

constexpr int kMatterColumns = 16;
constexpr int kJigyosyoColumns = 12;

}  // namespace

std::vector<ListColumnText> ListColumnsOf(int viewMode, bool hideCorporateNumber) {
  const bool matter = viewMode == VIEWMODE_MATTER;
  const int count = matter ? kMatterColumns : kJigyosyoColumns;
  const int titles = matter ? IDS_MATTER_LIST_TITLE : IDS_JIGYOSYO_LIST_TITLE;
  const int widths = matter ? IDS_MATTER_LIST_WIDTH : IDS_JIGYOSYO_LIST_WIDTH;
  const int aligns = matter ? IDS_MATTER_LIST_ALIGN : IDS_JIGYOSYO_LIST_ALIGN;
  std::vector<ListColumnText> columns(static_cast<std::size_t>(count));
  for (int column = 0; column < count; ++column) {
    ListColumnText& text = columns[static_cast<std::size_t>(column)];
    text.title = LoadResourceString(titles + column);
    text.width = platform::AtoI(LoadResourceString(widths + column));
    text.format = platform::AtoI(LoadResourceString(aligns + column));
  }
  if (hideCorporateNumber) columns[kCorporateNumberColumn].width = 0;
  return columns;
}
