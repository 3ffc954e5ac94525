// The aggregation tables and graphs printed for real: each print kind of an aggregation of the
// demo data of 2021 through the view's print job and the toolkit's GTK printing into a PDF
// file, read back with pdfinfo: its page count and its A4 orientation.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "../gui_test_environment.h"
#include "aggregation/CSyukeiGraphModel.h"
#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/aggregation_jobs.h"
#include "aggregation/printing/syukei_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "innertab_fixture.h"
#include "message_recording_frame.h"
#include "pdf_printing.h"
#include "platform/RecordingDrawingContext.h"
#include "shell/app/CVelmoraView.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CVelmoraPrintout.h"

namespace {

namespace fs = std::filesystem;

// Each case runs its aggregation on the one opened page and checks the page count the layout
// gives. It then prints through the view into a PDF and checks the page count and A4 orientation
// that pdfinfo reports.
TEST(AggregationPdfPrint, EachKindPrintsItsPagesOnA4) {
  struct Case {
    int printKind;
    int area;
    int items;  // top N
    int pages;
    bool portrait;
  };
  const Case cases[] = {
      // 47 prefectures by destination: 24 and 23.
      {PRINT_SYUKEI_TABLE_EXHAUST, AREA_PREFECTURE, 0, 2, false},
      {PRINT_SYUKEI_TABLE_INDUSTRY, AREA_NATION, 10, 1, false},
      // 48 substances: the 合計 alone on a second page.
      {PRINT_SYUKEI_TABLE_MATTER, AREA_NATION, 48, 2, false},
      {PRINT_SYUKEI_GRAPH_EXHAUST, AREA_NATION, 1, 1, true},
      {PRINT_SYUKEI_GRAPH_INDUSTRY, AREA_NATION, 40, 1, true},
      // 61 substance bars: 60 and 1.
      {PRINT_SYUKEI_GRAPH_MATTER, AREA_NATION, 61, 2, true},
  };
  MessageRecordingFrame* frame = new MessageRecordingFrame;
  auto view = std::make_unique<CVelmoraView>();
  view->CreateViewWindow(frame);
  frame->Show();
  const innertab_fixture::DataSetFiles files = innertab_fixture::DemoFiles(2021);
  {
    // The masters object lives only for the opening and its load job; the block closes once the
    // job reports JOB_DONE.
    const innertab_fixture::DemoMasters masters;
    ASSERT_TRUE(view->OpenDataInNewTab(files.plant, files.matter, files.industry));
    ASSERT_EQ(innertab_fixture::WaitForJob(view->m_pCurrentPage->m_data), JOB_DONE);
  }
  CVelmoraData& store = view->m_pCurrentPage->m_data;
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "print kind " << test.printKind);
    // This relies on every graph kind following the table kinds. The aggregation kind is the print
    // kind's offset from the first of its group, so PRINT_SYUKEI_GRAPH_MATTER minus
    // PRINT_SYUKEI_GRAPH_EXHAUST gives the same kind as PRINT_SYUKEI_TABLE_MATTER minus
    // PRINT_SYUKEI_TABLE_EXHAUST.
    const bool graph = test.printKind >= PRINT_SYUKEI_GRAPH_EXHAUST;
    store.GetSyukeiItem().m_nKind =
        test.printKind - (graph ? PRINT_SYUKEI_GRAPH_EXHAUST : PRINT_SYUKEI_TABLE_EXHAUST);
    store.GetSyukeiItem().m_nArea = test.area;
    ASSERT_TRUE(StartAggregate(store));
    ASSERT_EQ(innertab_fixture::WaitForJob(store), JOB_DONE);
    const CTotalDataSyukei& result = *GetAggregateResult(store);
    COutputSettings request;
    if (graph) {
      // The graph model lays its bars out against a drawing context; a recording one serves
      // without a window.
      platform::RecordingDrawingContext measuring;
      CSyukeiGraphModel graphs;
      graphs.SetResult(result, measuring, test.items);
      graphs.GetPrintInfo(request);
    } else {
      FillSyukeiTablePrintInfo(test.printKind, result.GetAreaCount(), test.items, request);
    }
    // The page count is checked before printing, so a wrong count shows up here as a layout fault
    // rather than only in the PDF.
    ASSERT_EQ(request.m_nPageCount, test.pages);
    view->m_printSettings = request;
    view->m_syukeiPrintLayout.fill(1);

    // A random number in the name keeps runs from writing over each other's file.
    const fs::path file = fs::temp_directory_path() /
                          ("velmora_aggregation_" + std::to_string(std::random_device{}()) + ".pdf");
    CVelmoraPrintout printout(*view);
    ASSERT_TRUE(pdf_printing::PrintToPdf(printout, file,
                                         test.portrait ? wxPORTRAIT : wxLANDSCAPE));
    const std::string info = pdf_printing::PdfInfo(file);
    // pdfinfo pads the count to a fixed column; the trailing newline keeps an expected 1 from
    // matching 12.
    EXPECT_NE(info.find("Pages:           " + std::to_string(test.pages) + "\n"),
              std::string::npos)
        << info;
    // A4 in points is 595.276 wide by 841.89 high when portrait; landscape swaps the two.
    EXPECT_NE(info.find(test.portrait ? "595.276 x 841.89 pts (A4)" : "841.89 x 595.276 pts (A4)"),
              std::string::npos)
        << info;
    // Errors from the removal are ignored, so a file left behind does not fail the test.
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  // Destroy only schedules the frame's deletion; ProcessIdle carries it out before the view is
  // freed at the end of the test.
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

}  // namespace
