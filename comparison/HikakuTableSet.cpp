/*
 * Builds and lays out the table canvas of a comparison result. SetData stores the compared pages,
 * reads the kind from the first page's condition, and creates one model per result row through
 * MakeHikakuTableModel. Rebind binds each model to the pages and its block index, applies the top
 * N, and stacks the block tops below the first model's header margin; SetData, SetDisplayCount,
 * Sort and WriteFiles all rebind. Draw, HitFacility and the canvas size read those tops and each
 * model's m_rcBlock. Result() comes from the first page and throws if there are no pages or no
 * result.
 */
#include "comparison/HikakuTableSet.h"

#include <algorithm>
#include <stdexcept>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/CTotalTableHikakuAway.h"
#include "comparison/CTotalTableHikakuAwayExhaust.h"
#include "comparison/CTotalTableHikakuAwayMatter.h"
#include "comparison/CTotalTableHikakuIncs.h"
#include "comparison/CTotalTableHikakuIncsMatter.h"
#include "comparison/CTotalTableHikakuPair.h"
#include "comparison/dialog_models/hikaku_result_band.h"
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/hikaku_region_texts.h"
#include "comparison/printing/hikaku_print_basis.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/shared_resources.h"

std::unique_ptr<CTotalTableHikaku> MakeHikakuTableModel(CVelmoraData& firstPage) {
  const CSyukeiItem& condition = firstPage.GetHikakuItem();
  // For the facility kind: with no substance chosen (index < 0) it is the all-substances table;
  // with a substance but no medium, the substance table; with both, the medium table. Any kind
  // other than pair or away is the increase/decrease kind. GetPrintKind makes the same choice.
  switch (condition.m_nCompareKind) {
    case HIKAKU_PAIR:
      return std::make_unique<CTotalTableHikakuPair>();
    case HIKAKU_AWAY:
      if (condition.m_nAwayMatter < 0) return std::make_unique<CTotalTableHikakuAway>();
      if (condition.m_nAwayExhaust < 0) return std::make_unique<CTotalTableHikakuAwayMatter>();
      return std::make_unique<CTotalTableHikakuAwayExhaust>();
    default:
      if (condition.m_nIncsMatter >= 0) return std::make_unique<CTotalTableHikakuIncsMatter>();
      return std::make_unique<CTotalTableHikakuIncs>();
  }
}

CTotalDataHikaku& HikakuTableSet::Result() const {
  CTotalDataHikaku* result = m_pages.empty() ? nullptr : GetCompareResult(*m_pages.front());
  if (result == nullptr) throw std::logic_error("the comparison table has no result");
  return *result;
}

void HikakuTableSet::SetData(const std::vector<CVelmoraData*>& pages) {
  // An empty list throws before any member changes.
  if (pages.empty()) throw std::invalid_argument("no compared pages");
  m_pages = pages;
  const CSyukeiItem& condition = pages.front()->GetHikakuItem();
  m_nKind = condition.m_nCompareKind;
  m_bIncsMatter = m_nKind == HIKAKU_INCS && condition.m_nIncsMatter >= 0;
  // The increase/decrease comparison reads its target and its base only.
  if (m_nKind == HIKAKU_INCS && m_pages.size() > 2) m_pages.resize(2);
  m_models.clear();
  // Every model is made from the same first-page condition, so all blocks are of one kind.
  for (int row = 0; row < Result().GetRowCount(); ++row) {
    m_models.push_back(MakeHikakuTableModel(*m_pages.front()));
  }
  m_nDisplayCount = GetMaxDisplayCount();
  Rebind();
}

std::string HikakuTableSet::GetTitle() const {
  const CSyukeiItem& condition = m_pages.front()->GetHikakuItem();
  switch (m_nKind) {
    case HIKAKU_PAIR:
      return PairTitle(condition.m_nArea);
    case HIKAKU_AWAY:
      return TitleWithPrefecture("物質別経年比較(事業所別) ( %s )", condition);
    default:
      return TitleWithPrefecture("増減比較(事業所別) ( %s )", condition);
  }
}

int HikakuTableSet::GetPrintKind() const {
  const CSyukeiItem& condition = m_pages.front()->GetHikakuItem();
  switch (m_nKind) {
    case HIKAKU_PAIR:
      return PRINT_HIKAKU_TABLE_PAIR;
    case HIKAKU_AWAY:
      if (condition.m_nAwayMatter < 0) return PRINT_HIKAKU_TABLE_AWAY;
      if (condition.m_nAwayExhaust < 0) return PRINT_HIKAKU_TABLE_AWAY_MATTER;
      return PRINT_HIKAKU_TABLE_AWAY_EXHAUST;
    default:
      return m_bIncsMatter ? PRINT_HIKAKU_TABLE_INCS_MATTER : PRINT_HIKAKU_TABLE_INCS;
  }
}

// For the facility kinds: the row count, at least 1. For the regional kind: the largest item count
// of any row, at least 1. Items 3, 7 and 5 give 7.
int HikakuTableSet::GetMaxDisplayCount() const {
  const CTotalDataHikaku& result = Result();
  if (m_nKind != HIKAKU_PAIR) return std::max(result.GetRowCount(), 1);
  int most = 1;
  for (int row = 0; row < result.GetRowCount(); ++row) {
    most = std::max(most, result.GetItemCount(row));
  }
  return most;
}

void HikakuTableSet::SetDisplayCount(int count) {
  // Out-of-range values are clamped, so 0 becomes 1.
  m_nDisplayCount = std::clamp(count, 1, GetMaxDisplayCount());
  Rebind();
  ScrollTo(0, 0);
}

void HikakuTableSet::Sort(int direction, int panelKey) {
  CTotalDataHikaku& result = Result();
  const int key = HikakuPanelSortKey(m_pages.front()->GetHikakuItem(), panelKey);
  // The regional kind reorders the items inside each row. The others reorder the rows themselves,
  // using the first page.
  if (m_nKind == HIKAKU_PAIR) {
    result.SortItems(direction, key);
  } else {
    result.SortRows(direction, key, *m_pages.front());
  }
  Rebind();
  const int printKind = GetPrintKind();
  // Only the all-substances facility and increase/decrease tables return to the top left.
  if (printKind == PRINT_HIKAKU_TABLE_AWAY || printKind == PRINT_HIKAKU_TABLE_INCS) ScrollTo(0, 0);
}

int HikakuTableSet::GetGraphRowCount() const { return GetShownBlocks(); }

int HikakuTableSet::GetShownBlocks() const {
  if (m_nKind == HIKAKU_PAIR) return GetBlockCount();
  return std::min(m_nDisplayCount, GetBlockCount());
}

void HikakuTableSet::Rebind() {
  m_blockTops.clear();
  // Every block is stacked below the first model's header margin.
  m_nMarginTop = m_models.empty() ? 0 : m_models.front()->GetHeaderMargin();
  int top = m_nMarginTop;
  for (int block = 0; block < GetBlockCount(); ++block) {
    CTotalTableHikaku& model = *m_models[static_cast<std::size_t>(block)];
    model.SetData(m_pages, block);
    model.SetDisplayCount(m_nDisplayCount);
    const platform::Size size = model.GetBlockSize();
    model.m_rcBlock = {0, 0, size.width, size.height};
    m_blockTops.push_back(top);
    // Blocks stack without gaps. A margin of 80 and heights 40 and 60 give tops 80 and 120.
    top += size.height;
  }
  // After the sizes change, the current scroll position is passed to ScrollTo again.
  ScrollTo(GetScrollX(), GetScrollY());
}

int HikakuTableSet::GetShownHeight() const {
  const int shown = GetShownBlocks();
  if (shown == 0) return 0;
  // The blocks stack from the margin, so the last shown bottom minus the margin is the sum of
  // their heights.
  return GetBlockTop(shown - 1) + Model(shown - 1).m_rcBlock.Height() - m_nMarginTop;
}

int HikakuTableSet::GetCanvasWidth() const {
  if (m_models.empty()) return 2 * kMarginLeft;
  const int blockWidth = Model(0).m_rcBlock.Width();
  switch (GetPrintKind()) {
    case PRINT_HIKAKU_TABLE_PAIR:
      return blockWidth + Model(0).GetYearCount() * kMarginLeft;
    case PRINT_HIKAKU_TABLE_AWAY_EXHAUST:
      // The condition box and the note beside the narrow head need the room.
      return 1150;
    default:
      return blockWidth + 2 * kMarginLeft;
  }
}

int HikakuTableSet::GetCanvasHeight() const {
  if (m_models.empty()) return 0;
  const int blocks = GetShownHeight();
  switch (GetPrintKind()) {
    case PRINT_HIKAKU_TABLE_PAIR:
      // The regional kind keeps margin plus 75 pixels both above and below its blocks.
      return blocks + 2 * (m_nMarginTop + 75);
    case PRINT_HIKAKU_TABLE_AWAY:
    case PRINT_HIKAKU_TABLE_INCS:
      return blocks + 2 * m_nMarginTop + 150;
    default:
      return blocks + 2 * m_nMarginTop;
  }
}

int HikakuTableSet::FirstBlockBelow(int y) const {
  const auto begin = m_blockTops.begin();
  const auto end = begin + GetShownBlocks();
  // The last block starting at or above y, unless y lies above every block.
  const auto after = std::upper_bound(begin, end, y);
  int block = static_cast<int>(after - begin) - 1;
  // A y above every block gives block 0.
  if (block < 0) return 0;
  if (GetBlockTop(block) + Model(block).m_rcBlock.Height() <= y) ++block;
  return block;
}

void HikakuTableSet::Draw(platform::DrawingContext& dc) const {
  const int width = GetVisibleWidth();
  const int height = GetVisibleHeight();
  dc.FillSolidRect({0, 0, width, height}, g_colorBtnFace);
  if (m_models.empty()) return;
  const int left = kMarginLeft - GetScrollX();
  // The header lies above the first block.
  if (m_nMarginTop - GetScrollY() > 0) {
    Model(0).DrawHeader(dc, {left, m_nMarginTop - GetScrollY()});
  }
  const int shown = GetShownBlocks();
  for (int block = FirstBlockBelow(GetScrollY()); block < shown; ++block) {
    const int top = GetBlockTop(block) - GetScrollY();
    // Blocks are stacked downwards, so the first one starting at or below the visible height ends
    // the loop.
    if (top >= height) break;
    Model(block).Draw(dc, {left, top});
  }
}

int HikakuTableSet::HitFacility(platform::DrawingContext& dc, platform::Point point) const {
  const int block = FirstBlockBelow(point.y);
  // FirstBlockBelow returns 0 for points in the header margin, so the top check rejects them.
  if (block >= GetShownBlocks() || point.y < GetBlockTop(block)) return -1;
  const platform::Point inBlock{point.x - kMarginLeft, point.y - GetBlockTop(block)};
  if (inBlock.x < 0 || inBlock.x >= Model(block).m_rcBlock.Width()) return -1;
  // The model's hit test works in block coordinates. A hit reports the model's bound row.
  return Model(block).HitTest(dc, inBlock, nullptr, nullptr) ? Model(block).GetRow() : -1;
}

bool HikakuTableSet::WriteFiles(bool excel, const std::filesystem::path& folder,
                                const std::string& timeStamp,
                                std::filesystem::path& failedFile) {
  // With no models there is nothing to write, and this counts as success.
  if (m_models.empty()) return true;
  Rebind();
  const CTotalTableHikaku& first = *m_models.front();
  // A table with one chosen substance writes the substance table, and every other kind writes the
  // facility multi-year table.
  if (m_bIncsMatter) {
    return excel ? first.OutputIncsMatterExcel(folder, timeStamp, failedFile)
                 : first.OutputIncsMatterCsv(folder, timeStamp, failedFile);
  }
  return excel ? first.OutputExcel(folder, timeStamp, failedFile)
               : first.OutputCsv(folder, timeStamp, failedFile);
}
