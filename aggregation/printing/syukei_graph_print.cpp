/*
 * Draws one printed aggregation graph page. It checks that the result matches the requested print
 * kind, draws the shared heading, asks the page plan which area and bars this page holds, builds
 * the page's own style and hands it to the pie or bar model. GraphPageScope whitens the global
 * button face and saves the context for the page, restoring both on every return.
 */
#include "aggregation/printing/syukei_graph_print.h"

#include <algorithm>

#include "aggregation/CTotalDataSyukeiExhaust.h"
#include "aggregation/CTotalDataSyukeiIndustry.h"
#include "aggregation/CTotalDataSyukeiMatter.h"
#include "aggregation/CTotalGraphSyukeiBar.h"
#include "aggregation/CTotalGraphSyukeiCircle.h"
#include "aggregation/aggregation_jobs.h"
#include "aggregation/printing/syukei_page_heading.h"
#include "platform/shared_resources.h"

namespace {

constexpr platform::Point kPieOrigin{100, 300};
constexpr platform::Point kBarOrigin{100, 200};
constexpr int kPrintedBarRowHeight = 40;
constexpr const char* kMediumNames[MEDIUM_COUNT] = {"大気", "水域", "土壌",
                                                    "埋立", "下水道", "廃棄物"};

// For the time of one page: the context's drawing state kept, and the button face the
// models paint their background with white. Both come back however the page ends.
class GraphPageScope {
 public:
  // The old button face is saved before it is overwritten, so the destructor can put it back.
  explicit GraphPageScope(platform::DrawingContext& dc) : m_dc(dc), m_buttonFace(g_colorBtnFace) {
    g_colorBtnFace = g_colorWhite;
    m_dc.SaveState();
  }
  ~GraphPageScope() {
    // The context is restored before the colour, the reverse of the constructor's order.
    m_dc.RestoreState();
    g_colorBtnFace = m_buttonFace;
  }
  GraphPageScope(const GraphPageScope&) = delete;
  GraphPageScope& operator=(const GraphPageScope&) = delete;

 private:
  platform::DrawingContext& m_dc;
  platform::Color m_buttonFace;
};

bool IsOfKind(int kind, const CTotalDataSyukei& result) {
  // Each print kind must match the result's concrete type; any other kind matches nothing.
  switch (kind) {
    case PRINT_SYUKEI_GRAPH_EXHAUST:
      return dynamic_cast<const CTotalDataSyukeiExhaust*>(&result) != nullptr;
    case PRINT_SYUKEI_GRAPH_INDUSTRY:
      return dynamic_cast<const CTotalDataSyukeiIndustry*>(&result) != nullptr;
    case PRINT_SYUKEI_GRAPH_MATTER:
      return dynamic_cast<const CTotalDataSyukeiMatter*>(&result) != nullptr;
    default:
      return false;
  }
}

}  // namespace

SyukeiGraphStyle PrintSyukeiGraphStyle(int kind, const CTotalDataSyukei& result,
                                       const SyukeiGraphPage& page) {
  SyukeiGraphStyle style;
  if (kind == PRINT_SYUKEI_GRAPH_EXHAUST) {
    style.blockRect = {0, 0, 1890, 960};
    style.pieRadius = 400;
    style.pieCentre = {900, 600};
    style.emptyPieFill = g_colorWhite;
    return style;
  }
  style.barCount = page.barCount;
  style.firstBar = page.firstBar;
  // The height is one row per bar plus one, plus 30, and at least 960: 47 bars give 48 * 40 + 30 =
  // 1950, while 10 bars give 960.
  style.blockRect = {0, 0, 1800,
                     std::max(960, (page.barCount + 1) * kPrintedBarRowHeight + 30)};
  // The maximum comes from the whole result, so bars on different pages share one scale.
  style.barMaximum = SyukeiBarMaximum(result);
  return style;
}

void DrawSyukeiGraphPage(const ViewPrintState& view, const CTotalDataSyukei& result,
                         platform::DrawingContext& dc) {
  const COutputSettings& settings = view.m_printSettings;
  if (!IsOfKind(settings.m_nKind, result)) {
    return;
  }
  GraphPageScope scope(dc);
  dc.SetFont(g_fontGothic33);
  dc.SetBackgroundColor(g_colorWhite);
  dc.SetPen(g_colorBlack, 0);
  // The heading inside the portrait page.
  DrawSyukeiPageHeading(view, result, 1890, 2760, dc);
  const SyukeiGraphPage page =
      PlanSyukeiGraphPage(settings, view.m_nCurrentPrintPage, result.GetAreaCount(),
                          result.GetCols());
  if (page.area < 0) {
    return;
  }
  const SyukeiGraphStyle style = PrintSyukeiGraphStyle(settings.m_nKind, result, page);
  if (settings.m_nKind == PRINT_SYUKEI_GRAPH_EXHAUST) {
    CTotalGraphSyukeiCircle pie;
    // IsOfKind already matched the exhaust type, so this reference cast succeeds.
    pie.SetData(dc, dynamic_cast<const CTotalDataSyukeiExhaust&>(result), page.area,
                kMediumNames, style);
    pie.Draw(dc, kPieOrigin, style);
    return;
  }
  CTotalGraphSyukeiBar bars;
  bars.SetData(result, page.area);
  // Substance pages set m_bMatter to 1, industry pages to 0.
  bars.m_bMatter = settings.m_nKind == PRINT_SYUKEI_GRAPH_MATTER ? 1 : 0;
  bars.Draw(dc, kBarOrigin, style);
}

void PrintSyukeiGraph(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc) {
  if (const CTotalDataSyukei* result = GetAggregateResult(store)) {
    DrawSyukeiGraphPage(view, *result, dc);
  }
}
