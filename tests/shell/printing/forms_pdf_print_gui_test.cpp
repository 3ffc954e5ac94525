// A notification form printed for real: the view's print job through the toolkit's GTK
// printing into a PDF file, without a dialog, read back with pdfinfo.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <wx/print.h>

#include "../gui_test_environment.h"
#include "datastore/store/EJobState.h"
#include "innertab_fixture.h"
#include "message_recording_frame.h"
#include "pdf_printing.h"
#include "output/printing/print_preparation.h"
#include "platform/paths.h"
#include "shell/app/CVelmoraView.h"
#include "shell/pages/CDlgInnerTab.h"
#include "shell/printing/CVelmoraPrintout.h"

namespace {

namespace fs = std::filesystem;

TEST(FormsPdfPrint, AThreePageFormPrintsOnThreeA4LandscapePages) {
  MessageRecordingFrame* frame = new MessageRecordingFrame;
  auto view = std::make_unique<CVelmoraView>();
  view->CreateViewWindow(frame);
  frame->Show();
  // The forms fixture's facility with 17 further industries and 9 substances.
  const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "tests" / "output" / "data" / "forms";
  // The module folder points at the fixture data only while the file opens and loads; it is reset
  // once the job is done, so later tests do not use it.
  platform::SetModuleFolder(data);
  const fs::path year = data / "2015";
  ASSERT_TRUE(view->OpenDataInNewTab(year / "youshiki.csv", year / "besshi.csv",
                                     year / "tagyousyu.csv"));
  CVelmoraData& store = view->m_pCurrentPage->m_data;
  ASSERT_EQ(innertab_fixture::WaitForJob(store), JOB_DONE);
  platform::SetModuleFolder({});
  // Ticks every list entry whose row has plant record 0; the other entries keep their tick state.
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    if (store.GetRowValue(ROW_PLANT_REC, store.GetRowListValue(LIST_ROW, entry)) == 0) {
      store.SetRowListValue(LIST_CHECKED, entry, 1);
    }
  }
  COutputSettings request;
  request.m_nKind = PRINT_FORM_JIGYOSYO;
  // PreparePlantPrint leaves the request, with its page count, in the store. The view's settings
  // are copied from there, since the printout prints from the view.
  PreparePlantPrint(store, request);
  store.GetOutputSettings(view->m_printSettings);
  ASSERT_EQ(view->m_printSettings.m_nPageCount, 3);

  // A random number in the name keeps runs from writing over each other's file.
  const fs::path file =
      fs::temp_directory_path() / ("velmora_forms_" + std::to_string(std::random_device{}()) + ".pdf");
  CVelmoraPrintout printout(*view);
  ASSERT_TRUE(pdf_printing::PrintToPdf(printout, file));
  const std::string info = pdf_printing::PdfInfo(file);
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << info;
  EXPECT_EQ(view->m_nCurrentPrintPage, -1);  // the job has ended
  std::error_code ignored;
  fs::remove(file, ignored);
  // Destroy only schedules the frame's deletion; ProcessIdle carries it out before the view is
  // freed.
  frame->Destroy();
  wxTheApp->ProcessIdle();
}

}  // namespace
