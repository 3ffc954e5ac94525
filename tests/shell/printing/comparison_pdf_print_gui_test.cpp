// The comparison prints printed for real: comparisons of the demo data years run on the
// view's pages, each print kind through the view's print job into a PDF file (GTK printing,
// no dialog), whose page count pdfinfo reads back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../gui_test_environment.h"
#include "comparison/CHikakuGraphModel.h"
#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison/hikaku_kinds.h"
#include "comparison/printing/hikaku_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/masters/facility_register.h"
#include "datastore/store/EJobState.h"
#include "innertab_fixture.h"
#include "message_recording_frame.h"
#include "pdf_printing.h"
#include "platform/paths.h"
#include "shell/app/CVelmoraView.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CVelmoraPrintout.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSaitama = 10;   // record of the prefecture table
constexpr int kToluene = 296;  // record of the 2023 substance table

struct PrintCase {
  int kind;
  int pages;  // compared pages: 2023 and the first pages - 1 of 2021, 2009
  int pageCount;
};

class ComparisonPdfPrint : public ::testing::Test {
 protected:
  ComparisonPdfPrint() : m_frame(new MessageRecordingFrame), m_view(std::make_unique<CVelmoraView>()) {
    m_view->CreateViewWindow(m_frame);
    m_frame->Show();
    const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
    platform::SetModuleFolder(data);
    // The page the comparisons run on is opened last: it is the current page.
    for (const char* year : {"2021", "2009", "2023"}) {
      const fs::path folder = data / "demo" / year;
      const std::string prefix = std::string(year) + "_";
      EXPECT_TRUE(m_view->OpenDataInNewTab(folder / (prefix + "youshiki.csv"),
                                           folder / (prefix + "besshi.csv"),
                                           folder / (prefix + "tagyousyu.csv")));
      EXPECT_EQ(innertab_fixture::WaitForJob(m_view->m_pCurrentPage->m_data), JOB_DONE);
    }
    EXPECT_TRUE(LoadFacilityRegister(m_register));
  }
  ~ComparisonPdfPrint() override {
    platform::SetModuleFolder({});
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
  }

  // Runs the comparison that print kind `kind` shows on `pages` compared pages and fills the
  // view's print request as the result or graph window does.
  void Compare(int kind, int pages) {
    CVelmoraData& store = m_view->m_pCurrentPage->m_data;
    std::vector<CVelmoraData*> stores{&store};
    for (int page = 0; page + 1 < pages; ++page) stores.push_back(&m_view->m_arrPages[page]->m_data);
    store.SetRegister(&m_register);
    CSyukeiItem& condition = store.GetHikakuItem();
    condition.m_nPref = kSaitama;
    condition.m_nArea = AREA_NATION;
    condition.m_nAwayMatter = kind == PRINT_HIKAKU_TABLE_AWAY_MATTER ||
                                      kind == PRINT_HIKAKU_TABLE_AWAY_EXHAUST
                                  ? kToluene
                                  : -1;
    condition.m_nAwayExhaust = kind == PRINT_HIKAKU_TABLE_AWAY_EXHAUST ? MEDIUM_WASTE : -1;
    condition.m_nIncsMatter = kind == PRINT_HIKAKU_TABLE_INCS_MATTER ? kToluene : -1;
    bool started = false;
    if (kind == PRINT_HIKAKU_TABLE_PAIR) {
      condition.m_nCompareKind = HIKAKU_PAIR;
      started = StartComparePair(store, stores);
    } else if (kind == PRINT_HIKAKU_TABLE_INCS || kind == PRINT_HIKAKU_TABLE_INCS_MATTER) {
      condition.m_nCompareKind = HIKAKU_INCS;
      started = StartCompareIncs(store, stores);
    } else {
      condition.m_nCompareKind = HIKAKU_AWAY;
      started = StartCompareAway(store, stores);
    }
    ASSERT_TRUE(started);
    ASSERT_EQ(innertab_fixture::WaitForJob(store), JOB_DONE);
    const auto& result = *static_cast<CTotalDataHikaku*>(store.GetHikakuResult());
    ASSERT_GT(result.GetRowCount(), 0);
    COutputSettings request;
    if (kind == PRINT_HIKAKU_GRAPH) {
      CHikakuGraphModel graph;
      graph.SetResult(stores, result.GetRowCount());
      graph.GetPrintInfo(request);
    } else {
      const int shown = kind == PRINT_HIKAKU_TABLE_PAIR ? result.GetItemCount(0) : result.GetRowCount();
      FillHikakuTablePrintInfo(kind, result, shown, request);
    }
    store.SetOutputSettings(request);
    m_view->m_printSettings = request;
  }

  MessageRecordingFrame* m_frame;
  std::unique_ptr<CVelmoraView> m_view;
  CSearchTypeMaster m_register;
};

TEST_F(ComparisonPdfPrint, EveryKindPrintsItsPagesOnA4Landscape) {
  const PrintCase cases[] = {
      {PRINT_HIKAKU_TABLE_PAIR, 3, 6},           // 515 substances of the country: 6 pages
      {PRINT_HIKAKU_TABLE_AWAY, 3, 2},           // 埼玉県's facilities over three years
      {PRINT_HIKAKU_TABLE_AWAY_MATTER, 3, 1},    // toluene
      {PRINT_HIKAKU_TABLE_AWAY_EXHAUST, 3, 1},   // toluene to waste
      {PRINT_HIKAKU_TABLE_INCS, 2, 2},           // 2023 against 2021
      {PRINT_HIKAKU_TABLE_INCS_MATTER, 2, 1},
      {PRINT_HIKAKU_GRAPH, 3, 4},                // 埼玉県's bar lines, 42 a page
  };
  for (const PrintCase& test : cases) {
    SCOPED_TRACE(test.kind);
    Compare(test.kind, test.pages);
    ASSERT_EQ(m_view->m_printSettings.m_nPageCount, test.pageCount);
    const fs::path file = fs::temp_directory_path() /
                          ("velmora_comparison_" + std::to_string(test.kind) + "_" +
                           std::to_string(std::random_device{}()) + ".pdf");
    CVelmoraPrintout printout(*m_view);
    ASSERT_TRUE(pdf_printing::PrintToPdf(printout, file));
    const std::string info = pdf_printing::PdfInfo(file);
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + pages + 6), test.pageCount) << info;
    EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << info;
    std::error_code ignored;
    fs::remove(file, ignored);
  }
}

}  // namespace
