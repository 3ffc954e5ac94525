#include "output/printing/form_page_filling.h"

#include <algorithm>

namespace {

constexpr int kFirstPageLines = 16;
constexpr int kFurtherPageLines = 29;
constexpr int kFurtherPageBlocks = 9;

// The page that carries a facility's last further-industry lines (page 1 when it has none).
int LastLinePage(int industryLines) {
  return industryLines <= kFirstPageLines
             ? 1
             : 2 + (industryLines - kFirstPageLines - 1) / kFurtherPageLines;
}

}  // namespace

FormPageShare GetFormLinesOfPage(int industryLines, int page) {
  FormPageShare share;
  if (page < 1 || industryLines <= 0) {
    return share;
  }
  if (page == 1) {
    share.count = std::min(industryLines, kFirstPageLines);
    return share;
  }
  share.before = std::min(industryLines, kFirstPageLines + kFurtherPageLines * (page - 2));
  share.count = std::min(kFurtherPageLines, industryLines - share.before);
  return share;
}

int GetFormBlockCapacity(int page, int lines) {
  if (page == 1) {
    return lines == 0 ? 4 : std::max(0, (620 - 50 * lines) / 140);
  }
  return std::max(0, (1270 - 50 * lines) / 140);
}

FormPageShare GetFormBlocksOfPage(int substances, int industryLines, int page) {
  FormPageShare share;
  if (page < 1) {
    return share;
  }
  // Industry lines end on one page; every page after it holds a full page of blocks, so
  // only the pages up to that one need their capacity worked out.
  const int lastLinePage = LastLinePage(industryLines);
  long long before = 0;
  for (int earlier = 1; earlier < page && earlier <= lastLinePage; ++earlier) {
    before += GetFormBlockCapacity(earlier, GetFormLinesOfPage(industryLines, earlier).count);
  }
  if (page - 1 > lastLinePage) {
    before += static_cast<long long>(kFurtherPageBlocks) * (page - 1 - lastLinePage);
  }
  share.before = static_cast<int>(std::min<long long>(before, std::max(0, substances)));
  const int capacity = GetFormBlockCapacity(page, GetFormLinesOfPage(industryLines, page).count);
  share.count = std::max(0, std::min(capacity, substances - share.before));
  return share;
}

int CountFormPages(int substances, int industryLines) {
  // Blocks fit only on the page of the last industry lines and on the pages after it.
  const int lastLinePage = LastLinePage(industryLines);
  const int blocksThere =
      GetFormBlockCapacity(lastLinePage, GetFormLinesOfPage(industryLines, lastLinePage).count);
  const int remaining = std::max(0, substances - blocksThere);
  return lastLinePage + (remaining + kFurtherPageBlocks - 1) / kFurtherPageBlocks;
}
