/*
 * Builds one drawing block per result row, or a single block for the destination kind, keeps their
 * top N in step and draws the blocks the scroll position shows. Every block has the height of the
 * first, so block k's top is k * height + kMarginTop on the canvas. Draw turns canvas positions
 * into window positions by subtracting the scroll offsets. GetPrintInfo hands the current top N
 * and the area count to the printing.
 */
#include "aggregation/SyukeiTableCanvas.h"

#include <algorithm>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/printing/syukei_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "platform/shared_resources.h"

void SyukeiTableCanvas::SetResult(const CTotalDataSyukei& result) {
  m_pResult = &result;
  const CSyukeiItem* condition = result.GetCondition();
  m_nKind = condition != nullptr ? condition->m_nKind : SYUKEI_EXHAUST;
  // Tables in kilograms; the substance table names its unit, which may be mg-TEQ.
  m_strUnit = m_nKind == SYUKEI_MATTER ? result.m_strUnit : "(kg)";
  const int blocks = m_nKind == SYUKEI_EXHAUST ? 1 : result.GetRows();
  m_blocks.clear();
  m_blocks.reserve(static_cast<std::size_t>(blocks));
  for (int row = 0; row < blocks; ++row) {
    m_blocks.push_back(CTotalTableSyukei::ForKind(m_nKind));
    m_blocks.back()->SetResult(result, row);
  }
  // After a rebuild, the top N is every item, and SetDisplayCount also scrolls back to the origin.
  SetDisplayCount(GetItemCount());
}

int SyukeiTableCanvas::GetItemCount() const {
  return m_pResult != nullptr ? m_pResult->GetCols() : 0;
}

void SyukeiTableCanvas::SetDisplayCount(int count) {
  const int items = GetItemCount();
  // The range is [1, items], or [0, 0] with no items. For example, with 12 items a count of 0
  // gives 1 and a count of 50 gives 12.
  m_nDisplayCount = std::clamp(count, std::min(1, items), items);
  for (const auto& block : m_blocks) {
    block->SetDisplayCount(m_nDisplayCount);
  }
  // The block height changes with N, so the old scroll position no longer matches the same rows.
  ScrollTo(0, 0);
}

int SyukeiTableCanvas::GetBlockHeight() const {
  return m_blocks.empty() ? 0 : m_blocks.front()->GetBlockHeight();
}

int SyukeiTableCanvas::GetCanvasWidth() const {
  return 2 * kMarginLeft + kSyukeiTableBlockWidth + 70;
}

int SyukeiTableCanvas::GetCanvasHeight() const {
  return GetBlockHeight() * GetBlockCount() + 2 * kMarginTop + 150;
}

bool SyukeiTableCanvas::IsBlockVisible(int block) const {
  const int height = GetBlockHeight();
  const int top = block * height + kMarginTop;
  // A block is hidden only when it ends above the scroll top or starts below the visible bottom;
  // the bottom is capped at the content height.
  return !(top + height < std::max(GetScrollY(), 0) ||
           std::min(GetContentHeight(), GetScrollY() + GetVisibleHeight()) < top);
}

void SyukeiTableCanvas::Draw(platform::DrawingContext& dc) const {
  // The early return also restores, so the context is never left changed.
  dc.SaveState();
  dc.FillSolidRect({0, 0, GetVisibleWidth(), GetVisibleHeight()}, g_colorBtnFace);
  if (m_pResult == nullptr) {
    dc.RestoreState();
    return;
  }
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  dc.SetBackgroundColor(g_colorBtnFace);
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.TextOut(kMarginLeft + kSyukeiTableBlockWidth - GetScrollX() - 5,
             kMarginTop - GetScrollY() - 18, m_strUnit);
  // Blocks are all of one height: the visible ones follow from the scroll position.
  const int height = GetBlockHeight();
  // The first block is one before the block at the scroll top. For example, height 208 and a
  // scroll 1000 pixels past the margin give 1000 / 208 = 4, so drawing starts at block 3.
  const int first = height > 0 ? std::max(0, (GetScrollY() - kMarginTop) / height - 1) : 0;
  for (int block = first; block < GetBlockCount(); ++block) {
    if (!IsBlockVisible(block)) {
      // The first hidden block below the scroll top ends the loop, because every later block lies
      // further down; hidden blocks above are skipped.
      if (block * height + kMarginTop > GetScrollY()) break;
      continue;
    }
    // The clip is the window's visible band, from 0 to the visible height, in window coordinates.
    m_blocks[static_cast<std::size_t>(block)]->Draw(
        dc, kMarginLeft - GetScrollX(), block * height + kMarginTop - GetScrollY(), 0,
        GetVisibleHeight());
  }
  dc.RestoreState();
}

int SyukeiTableCanvas::GetPrintInfo(COutputSettings& settings) const {
  const int count = m_nDisplayCount;
  const int areas = m_pResult != nullptr ? m_pResult->GetAreaCount() : 0;
  const int kind = m_nKind == SYUKEI_INDUSTRY ? PRINT_SYUKEI_TABLE_INDUSTRY
                   : m_nKind == SYUKEI_MATTER ? PRINT_SYUKEI_TABLE_MATTER
                                              : PRINT_SYUKEI_TABLE_EXHAUST;
  FillSyukeiTablePrintInfo(kind, areas, count, settings);
  // Returns the top N that the table shows now.
  return count;
}
