#include "comparison/printing/hikaku_graph_print.h"

#include <algorithm>
#include <vector>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/CTotalGraphHikaku.h"
#include "comparison/printing/hikaku_print_basis.h"
#include "datastore/store/CVelmoraData.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kGraphWidth = 2700;
constexpr platform::Point kGraphOrigin{100, 200};
// Headings above the lines, the room below them: the drawing rectangle's height beside its
// lines.
constexpr int kGraphFrameHeight = 110;

// The graph's ground is the button face; on paper it is white for the time of a page.
class WhiteButtonFace {
 public:
  WhiteButtonFace() : m_saved(g_colorBtnFace) { g_colorBtnFace = g_colorWhite; }
  ~WhiteButtonFace() { g_colorBtnFace = m_saved; }
  WhiteButtonFace(const WhiteButtonFace&) = delete;
  WhiteButtonFace& operator=(const WhiteButtonFace&) = delete;

 private:
  platform::Color m_saved;
};

}  // namespace

void PrintHikakuGraph(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc) {
  const auto* result = dynamic_cast<const CTotalDataHikaku*>(store.GetHikakuResult());
  if (result == nullptr || view.m_nCurrentPrintPage < 1) return;
  const COutputSettings& request = view.m_printSettings;
  std::vector<CVelmoraData*> pages = store.GetCompareTabs();
  if (pages.empty() || pages.front() != &store) pages = {&store};

  const WhiteButtonFace whiteGround;
  BeginHikakuPage(dc, g_fontGothic33);
  TextLeft(dc, 45, 75, result->m_strTitle);
  TextLeft(dc, 45, 110, result->m_strSubTitle);

  CTotalGraphHikaku graph;
  graph.SetData(pages);
  graph.m_nGraphCount = result->GetShownRowCount(request.m_nDisplayCount);
  graph.m_dMaximum = CTotalGraphHikaku::ScaleMaximum(*result);
  const int lines = CTotalGraphHikaku::CountLines(*result, graph.m_nGraphCount, graph.m_nYearCount);
  // The pages of one graph: this page's slice of lines, the last page the rest.
  const int perPage = std::max(1, request.m_nLinesPerPage);
  const int pagesPerGraph = std::max(1, request.m_nPagesPerGroup);
  const int slice = (view.m_nCurrentPrintPage - 1) % pagesPerGraph;
  graph.m_nFirstLine = slice * perPage;
  graph.m_nLineCount = std::clamp(lines - graph.m_nFirstLine, 0, perPage);
  // Every page's rectangle holds its own lines only, so its frame ends under them.
  graph.m_rect = {0, 0, kGraphWidth,
                  graph.m_nLineCount * kHikakuGraphPrintLineHeight + kGraphFrameHeight};
  graph.Draw(dc, kGraphOrigin.x, kGraphOrigin.y);
  EndHikakuPage(dc);
}
