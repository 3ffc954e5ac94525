/*
 * Turns an aggregation result into one graph block per area, pies for the destination kind and bar
 * graphs otherwise, stacked in one column on a scrolled canvas. SetResult must come first: it
 * keeps the result, builds the blocks and sets the shared style. Every block's size and place on
 * screen, clipboard and image come from that style's one block rectangle through BlockOrigin.
 */
#include "aggregation/CSyukeiGraphModel.h"

#include <algorithm>
#include <cstdio>

#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation/CTotalGraphSyukeiBar.h"
#include "aggregation/CTotalGraphSyukeiCircle.h"
#include "aggregation/file_name_part.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "output/export/file_name_titles.h"
#include "output/export/graph_image_file.h"
#include "output/export/graph_image_titles.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"

namespace {

const char* const kMediumNames[MEDIUM_COUNT] = {"大気", "水域", "土壌", "埋立", "下水道", "廃棄物"};

}  // namespace

void CSyukeiGraphModel::SetResult(const CTotalDataSyukei& result,
                                  platform::DrawingContext& measuring, int barCount) {
  // The result is held by address, so it has to outlive this model or be replaced by another
  // SetResult call before any drawing or output.
  m_pResult = &result;
  const CSyukeiItem* condition = result.GetCondition();
  // A result without a condition is shown as the destination kind.
  m_nKind = condition != nullptr ? condition->m_nKind : SYUKEI_EXHAUST;
  m_blocks.clear();
  if (m_nKind == SYUKEI_EXHAUST) {
    m_style = ScreenPieGraphStyle();
    m_style.barCount = std::max(barCount, 1);
    // The cast takes a destination-kind result to be a CTotalDataSyukeiExhaust.
    const auto& exhaust = static_cast<const CTotalDataSyukeiExhaust&>(result);
    for (int area = 0; area < result.GetAreaCount(); ++area) {
      auto pie = std::make_unique<CTotalGraphSyukeiCircle>();
      pie->SetData(measuring, exhaust, area, kMediumNames, m_style);
      m_blocks.push_back(std::move(pie));
    }
    ScrollTo(0, 0);
    return;
  }
  m_style = ScreenBarGraphStyle(result, barCount);
  for (int area = 0; area < result.GetAreaCount(); ++area) {
    auto bar = std::make_unique<CTotalGraphSyukeiBar>();
    bar->SetData(result, area);
    bar->m_bMatter = m_nKind == SYUKEI_MATTER ? 1 : 0;
    m_blocks.push_back(std::move(bar));
  }
  ScrollTo(0, 0);
}

void CSyukeiGraphModel::SetBarCount(int barCount) {
  m_style.barCount = std::max(barCount, 1);
  if (m_nKind != SYUKEI_EXHAUST) {
    // Only bar blocks resize, to one row per item plus one and 30 pixels more: with 10 items a
    // block is 11 row heights plus 30 high, still 900 wide.
    m_style.blockRect = {0, 0, 900, (m_style.barCount + 1) * kSyukeiBarRowHeight + 30};
  }
  ScrollTo(0, 0);
}

platform::Size CSyukeiGraphModel::GetCanvasSize() const {
  // Blocks stack with no gap between them: with 3 areas the height is three block heights plus 20
  // for the top and bottom margins.
  return {2 * kMargin + m_style.blockRect.Width(),
          GetAreaCount() * m_style.blockRect.Height() + 2 * kMargin};
}

platform::Size CSyukeiGraphModel::GetContentSize() const {
  const platform::Size canvas = GetCanvasSize();
  return {canvas.width + 20, canvas.height + 20};
}

platform::Point CSyukeiGraphModel::BlockOrigin(int area) const {
  return {kMargin, area * m_style.blockRect.Height() + kMargin};
}

bool CSyukeiGraphModel::IsBlockVisible(int area) const {
  const int top = BlockOrigin(area).y;
  // A block counts as visible when its vertical span meets the view's span, from the scroll
  // position (never below 0) to the view's end capped at the content height; touching edges count,
  // and x is not tested.
  return std::max(GetScrollY(), 0) <= top + m_style.blockRect.Height() &&
         top <= std::min(GetContentSize().height, GetScrollY() + GetVisibleHeight());
}

int CSyukeiGraphModel::HitTestBlock(platform::Point client) const {
  const platform::Rect& block = m_style.blockRect;
  for (int area = 0; area < GetAreaCount(); ++area) {
    const platform::Point origin = BlockOrigin(area);
    // The client point moves into canvas coordinates by the scroll, then into the block's own
    // coordinates by its origin; the right and bottom edges are excluded.
    const int x = GetScrollX() + client.x - origin.x;
    const int y = GetScrollY() + client.y - origin.y;
    if (x >= block.left && x < block.right && y >= block.top && y < block.bottom) {
      return area;
    }
  }
  return -1;
}

void CSyukeiGraphModel::Draw(platform::DrawingContext& dc) const {
  dc.FillSolidRect({0, 0, GetVisibleWidth(), GetVisibleHeight()}, g_colorBtnFace);
  for (int area = 0; area < GetAreaCount(); ++area) {
    if (IsBlockVisible(area)) {
      const platform::Point origin = BlockOrigin(area);
      // Canvas origins less the scroll give client coordinates.
      m_blocks[static_cast<std::size_t>(area)]->Draw(
          dc, {origin.x - GetScrollX(), origin.y - GetScrollY()}, m_style);
    }
  }
}

platform::Size CSyukeiGraphModel::GetClipboardSize() const {
  // Bar blocks get 20 pixels more width and are drawn 10 pixels in, leaving a 10-pixel strip on
  // each side.
  const int extra = m_nKind == SYUKEI_EXHAUST ? 0 : 20;
  return {m_style.blockRect.Width() + extra, m_style.blockRect.Height()};
}

void CSyukeiGraphModel::DrawClipboardBlock(platform::DrawingContext& dc, int area) const {
  if (area < 0 || area >= GetAreaCount()) {
    return;
  }
  const platform::Size size = GetClipboardSize();
  dc.FillSolidRect({0, 0, size.width, size.height}, g_colorBtnFace);
  const platform::Point origin{m_nKind == SYUKEI_EXHAUST ? 0 : 10, 0};
  m_blocks[static_cast<std::size_t>(area)]->Draw(dc, origin, m_style);
}

platform::Size CSyukeiGraphModel::GetImageSize() const {
  const platform::Size block = GetClipboardSize();
  return {block.width, block.height + kGraphImageTitleBand};
}

void CSyukeiGraphModel::DrawImageBlock(platform::DrawingContext& dc, int area) const {
  if (area < 0 || area >= GetAreaCount()) {
    return;
  }
  DrawGraphImageTitles(dc, GetImageSize(), m_pResult->m_strTitle1, m_pResult->m_strTitle2);
  // The titles fill the band at the top and the block is drawn just below it, at x 0.
  m_blocks[static_cast<std::size_t>(area)]->Draw(dc, {0, kGraphImageTitleBand}, m_style);
}

std::filesystem::path CSyukeiGraphModel::GetImagePath(const std::filesystem::path& folder,
                                                      const std::string& timeStamp,
                                                      int area) const {
  std::string code;
  std::string name;
  const CSyukeiItem* condition = m_pResult->GetCondition();
  // Only a per-area result names the file after its area; a nationwide industry result uses the
  // nationwide label, and any other nationwide result leaves code and name empty, giving "__"
  // before the extension.
  if (condition != nullptr && condition->m_nArea != AREA_NATION) {
    const int record = m_pResult->GetAreaRecord(area);
    code = m_pResult->GetAreaCode(record);
    name = m_pResult->GetAreaName(record);
  } else if (m_nKind == SYUKEI_INDUSTRY) {
    name = "全国(全データ)";
  }
  const std::string extension = m_pResult->m_bExcel != 0 ? "jpg" : "bmp";
  return FreeImagePath(folder / platform::PathFromCp932(
                                    timeStamp + "_" + m_pResult->m_strTitle1 + "_" +
                                    m_pResult->m_strTitle2 + "_" + FileNameSafe(code) + "_" +
                                    FileNameSafe(name) + "." + extension));
}

std::string CSyukeiGraphModel::CheckTitles() const {
  return CheckFileNameTitles(m_pResult->m_strTitle1, m_pResult->m_strTitle2);
}

std::string CSyukeiGraphModel::GetOutputDescription() const {
  const CSyukeiItem* condition = m_pResult->GetCondition();
  // Nationwide is the default, also when there is no condition.
  const char* format = "全国(全データ)のグラフファイル出力を行います。\r\n( 出力ファイル数：%d )";
  if (condition != nullptr && condition->m_nArea == AREA_PREFECTURE) {
    format = "都道府県別にグラフファイル出力を行います。\r\n( 出力ファイル数：%d )";
  } else if (condition != nullptr && condition->m_nArea == AREA_CITY) {
    format = "市区町村別にグラフファイル出力を行います。\r\n( 出力ファイル数：%d )";
  }
  char text[256];
  std::snprintf(text, sizeof text, format, GetAreaCount());
  return text;
}

void CSyukeiGraphModel::GetPrintInfo(COutputSettings& settings) const {
  const int items = m_style.barCount;
  switch (m_nKind) {
    case SYUKEI_EXHAUST:
      settings.m_nKind = PRINT_SYUKEI_GRAPH_EXHAUST;
      settings.m_nLinesPerPage = 24;
      break;
    case SYUKEI_INDUSTRY:
      settings.m_nKind = PRINT_SYUKEI_GRAPH_INDUSTRY;
      settings.m_nLinesPerPage = 47;
      break;
    default:
      settings.m_nKind = PRINT_SYUKEI_GRAPH_MATTER;
      settings.m_nLinesPerPage = 60;
      break;
  }
  // Pages per group is the item count over lines per page, rounded up: 100 items at 47 lines give
  // 99 / 47 + 1 = 3 pages.
  settings.m_nPagesPerGroup = (items - 1) / settings.m_nLinesPerPage + 1;
  // A bar graph takes as many pages as its bars need; a pie one page.
  settings.m_nPageCount = m_nKind == SYUKEI_EXHAUST ? GetAreaCount()
                                                   : settings.m_nPagesPerGroup * GetAreaCount();
  settings.m_nDisplayCount = items;
}
