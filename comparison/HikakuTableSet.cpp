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
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"

std::unique_ptr<CTotalTableHikaku> MakeHikakuTableModel(CVelmoraData& firstPage) {
  const CSyukeiItem& condition = firstPage.GetHikakuItem();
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
  if (pages.empty()) throw std::invalid_argument("no compared pages");
  m_pages = pages;
  const CSyukeiItem& condition = pages.front()->GetHikakuItem();
  m_nKind = condition.m_nCompareKind;
  m_bIncsMatter = m_nKind == HIKAKU_INCS && condition.m_nIncsMatter >= 0;
  // The increase/decrease comparison reads its target and its base only.
  if (m_nKind == HIKAKU_INCS && m_pages.size() > 2) m_pages.resize(2);
  m_models.clear();
  for (int row = 0; row < Result().GetRowCount(); ++row) {
    m_models.push_back(MakeHikakuTableModel(*m_pages.front()));
  }
  m_nDisplayCount = GetMaxDisplayCount();
  Rebind();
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
  m_nDisplayCount = std::clamp(count, 1, GetMaxDisplayCount());
  Rebind();
}

void HikakuTableSet::Sort(int direction, int key) {
  CTotalDataHikaku& result = Result();
  if (m_nKind == HIKAKU_PAIR) {
    result.SortItems(direction, key);
  } else {
    result.SortRows(direction, key, *m_pages.front());
  }
  Rebind();
}

int HikakuTableSet::GetGraphRowCount() const { return GetShownBlocks(); }

int HikakuTableSet::GetShownBlocks() const {
  if (m_nKind == HIKAKU_PAIR) return GetBlockCount();
  return std::min(m_nDisplayCount, GetBlockCount());
}

void HikakuTableSet::Rebind() {
  m_blockTops.clear();
  int top = kMargin;
  for (int block = 0; block < GetBlockCount(); ++block) {
    CTotalTableHikaku& model = *m_models[static_cast<std::size_t>(block)];
    model.SetData(m_pages, block);
    model.SetDisplayCount(m_nDisplayCount);
    const platform::Size size = model.GetBlockSize();
    model.m_rcBlock = {0, 0, size.width, size.height};
    m_blockTops.push_back(top);
    top += size.height + kMargin;
  }
}

platform::Size HikakuTableSet::GetContentSize() const {
  platform::Size content{0, kMargin};
  for (int block = 0; block < GetShownBlocks(); ++block) {
    const platform::Rect& rect = Model(block).m_rcBlock;
    content.width = std::max(content.width, rect.Width());
    content.height += rect.Height() + kMargin;
  }
  content.width += 2 * kMargin;
  return content;
}

void HikakuTableSet::Draw(platform::DrawingContext& dc, const platform::Rect& visible) const {
  for (int block = 0; block < GetShownBlocks(); ++block) {
    const int top = m_blockTops[static_cast<std::size_t>(block)];
    const platform::Rect& rect = Model(block).m_rcBlock;
    if (top + rect.Height() <= visible.top) continue;
    if (top >= visible.bottom) break;
    Model(block).Draw(dc, {kMargin - visible.left, top - visible.top});
  }
}

int HikakuTableSet::HitFacility(platform::DrawingContext& dc, platform::Point point) const {
  for (int block = 0; block < GetShownBlocks(); ++block) {
    const int top = m_blockTops[static_cast<std::size_t>(block)];
    const platform::Rect& rect = Model(block).m_rcBlock;
    if (point.y < top || point.y >= top + rect.Height()) continue;
    if (Model(block).HitTest(dc, {point.x - kMargin, point.y - top}, nullptr, nullptr)) {
      return Model(block).GetRow();
    }
    return -1;
  }
  return -1;
}

bool HikakuTableSet::WriteFiles(bool excel, const std::filesystem::path& folder,
                                const std::string& timeStamp,
                                std::filesystem::path& failedFile) {
  if (m_models.empty()) return true;
  Rebind();
  const CTotalTableHikaku& first = *m_models.front();
  if (m_bIncsMatter) {
    return excel ? first.OutputIncsMatterExcel(folder, timeStamp, failedFile)
                 : first.OutputIncsMatterCsv(folder, timeStamp, failedFile);
  }
  return excel ? first.OutputExcel(folder, timeStamp, failedFile)
               : first.OutputCsv(folder, timeStamp, failedFile);
}
