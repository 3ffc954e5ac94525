/*
 * Builds the comparison graph of the first N result rows and answers the graph window's requests
 * for screen, clipboard, image file and print output. The graph is one rectangle, kGraphWidth wide
 * and as tall as its lines need, set on a canvas with a kMargin border on every side. SetResult
 * must run first: it binds m_graph to the pages, takes the result and prefecture from the first
 * page and titles it, then SetBarCount sets N and runs Layout. Every size below is derived from
 * the m_graph.m_rect that Layout sets. Only the drawing origin differs between outputs: shifted by
 * the scroll position on screen, by 10 pixels for the clipboard, and below the title band for an
 * image.
 */
#include "comparison/CHikakuGraphModel.h"

#include <algorithm>

#include "comparison/CTotalDataHikaku.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"
#include "output/export/file_name_titles.h"
#include "output/export/graph_image_file.h"
#include "output/export/graph_image_titles.h"
#include "platform/paths.h"
#include "platform/shared_resources.h"

namespace {

// The graph's width on the screen; its height follows from its lines.
constexpr int kGraphWidth = 1500;
// Headings above the lines and the note below them: two lines and 30 pixels.
constexpr int kGraphFrameLines = 2;
constexpr int kGraphFrameExtra = 30;
// Prefecture table: the name.
constexpr int kPrefectureNameField = 1;

}  // namespace

// Takes the result, condition and prefecture from the first page alone, so `pages` must hold at
// least one page. The scale maximum comes from the result alone and is set once here; SetBarCount
// does not recompute it when N changes.
void CHikakuGraphModel::SetResult(const std::vector<CVelmoraData*>& pages, int rowCount) {
  m_graph.SetData(pages);
  CVelmoraData& first = *pages.front();
  m_pResult = static_cast<CTotalDataHikaku*>(first.GetHikakuResult());
  m_graph.m_dMaximum = CTotalGraphHikaku::ScaleMaximum(*m_pResult);
  std::string prefecture;
  const CSyukeiItem& condition = first.GetHikakuItem();
  // The prefecture's name is field 1 of record m_nPref in the condition's prefecture table and
  // goes into the title.
  condition.m_mstPref.GetCell(kPrefectureNameField, condition.m_nPref, prefecture);
  m_pResult->m_strTitle = "物質別経年比較(事業所別) ( " + prefecture + " )";
  m_pResult->m_strSubTitle.clear();
  SetBarCount(rowCount);
}

void CHikakuGraphModel::SetBarCount(int rowCount) {
  // The result decides how many of the requested rows are shown, and the line count and height
  // follow from that number.
  m_graph.m_nGraphCount = m_pResult->GetShownRowCount(rowCount);
  Layout();
  // The height has just changed, so the old scroll position may lie past the new canvas.
  ScrollTo(0, 0);
}

void CHikakuGraphModel::Layout() {
  // Each line, including the two frame lines, takes one screen line height, plus 30 pixels for the
  // frame. For example, 10 lines give (10 + 2) × kHikakuGraphScreenLineHeight + 30.
  const int height =
      (GetLineCount() + kGraphFrameLines) * kHikakuGraphScreenLineHeight + kGraphFrameExtra;
  m_graph.m_rect = {0, 0, kGraphWidth, height};
}

int CHikakuGraphModel::GetLineCount() const {
  return CTotalGraphHikaku::CountLines(*m_pResult, m_graph.m_nGraphCount, m_graph.m_nYearCount);
}

platform::Size CHikakuGraphModel::GetCanvasSize() const {
  // The margin lies on both sides, so a 1500-pixel graph gives a canvas 1520 wide.
  return {m_graph.m_rect.Width() + 2 * kMargin, m_graph.m_rect.Height() + 2 * kMargin};
}

platform::Size CHikakuGraphModel::GetContentSize() const {
  const platform::Size canvas = GetCanvasSize();
  // For example, 1520 + 20 gives a content width of 1540.
  return {canvas.width + 20, canvas.height + 20};
}

// The graph occupies canvas y from kMargin to kMargin plus its height. It counts as visible while
// the scroll top (a negative top counts as 0) has not passed the graph's bottom, and the graph's
// top is not below the smaller of the content bottom and the client bottom.
bool CHikakuGraphModel::IsVisible(int scrollY, int clientHeight) const {
  const int top = kMargin;
  return std::max(scrollY, 0) <= top + m_graph.m_rect.Height() &&
         top <= std::min(GetContentSize().height, scrollY + clientHeight);
}

bool CHikakuGraphModel::HitTest(platform::Point scroll, platform::Point client) const {
  // Adds the scroll offset to get a canvas point, then subtracts the margin to get graph
  // coordinates; the rectangle is tested half-open, so the right and bottom edges miss.
  const int x = scroll.x + client.x - kMargin;
  const int y = scroll.y + client.y - kMargin;
  const platform::Rect& rect = m_graph.m_rect;
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

void CHikakuGraphModel::Draw(platform::DrawingContext& dc) const {
  // The whole client area is cleared first, so the margins and any area past the canvas show the
  // button face.
  dc.FillSolidRect({0, 0, GetVisibleWidth(), GetVisibleHeight()}, g_colorBtnFace);
  if (m_pResult != nullptr && IsVisible(GetScrollY(), GetVisibleHeight())) {
    m_graph.Draw(dc, kMargin - GetScrollX(), kMargin - GetScrollY());
  }
}

// Both sides of the image are checked; the image is the largest of the three outputs, being as
// wide as the clipboard and taller by the title band.
bool CHikakuGraphModel::CanMakeImage() const {
  const platform::Size image = GetImageSize();
  return image.width <= kLargestImageSide && image.height <= kLargestImageSide;
}

platform::Size CHikakuGraphModel::GetClipboardSize() const {
  // Only the width grows, because DrawClipboard draws the graph at x = 10, leaving 10 pixels on
  // each side.
  return {m_graph.m_rect.Width() + 20, m_graph.m_rect.Height()};
}

void CHikakuGraphModel::DrawClipboard(platform::DrawingContext& dc) const {
  const platform::Size size = GetClipboardSize();
  dc.FillSolidRect({0, 0, size.width, size.height}, g_colorBtnFace);
  m_graph.Draw(dc, 10, 0);
}

platform::Size CHikakuGraphModel::GetImageSize() const {
  return {m_graph.m_rect.Width() + 20, m_graph.m_rect.Height() + kGraphImageTitleBand};
}

void CHikakuGraphModel::DrawImage(platform::DrawingContext& dc) const {
  // The titles fill the band of kGraphImageTitleBand pixels above the graph, and the graph is
  // drawn just below that band.
  DrawGraphImageTitles(dc, GetImageSize(), m_pResult->m_strTitle, m_pResult->m_strSubTitle);
  m_graph.Draw(dc, 0, kGraphImageTitleBand);
}

std::filesystem::path CHikakuGraphModel::GetImagePath(const std::filesystem::path& folder,
                                                      const std::string& timeStamp) const {
  // A nonzero m_bExcel chooses JPEG; otherwise the image is saved as a bitmap.
  const std::string extension = m_pResult->m_bExcel != 0 ? "jpg" : "bmp";
  // The name is built in cp932 and only then converted to a path; FreeImagePath picks another name
  // when the file already exists.
  return FreeImagePath(folder / platform::PathFromCp932(timeStamp + "_" + m_pResult->m_strTitle +
                                                        "グラフ." + extension));
}

std::string CHikakuGraphModel::CheckTitles() const {
  return CheckFileNameTitles(m_pResult->m_strTitle, m_pResult->m_strSubTitle);
}

void CHikakuGraphModel::GetPrintInfo(COutputSettings& settings) const {
  const int lines = GetLineCount();
  settings.m_nKind = PRINT_HIKAKU_GRAPH;
  settings.m_nLinesPerPage = kPrintLinesPerPage;
  settings.m_nTotalLines = lines;
  // One page for an empty graph; an exact multiple of the lines per page adds no empty page.
  settings.m_nPagesPerGroup = lines == 0 ? 1 : (lines - 1) / kPrintLinesPerPage + 1;
  settings.m_nPageCount = settings.m_nPagesPerGroup;
  // The display count is the number of rows shown, not the number of lines.
  settings.m_nDisplayCount = m_graph.m_nGraphCount;
}
