// velmora_render: draws chosen pages of a notification-form or list print of a data set into
// PNG files, so that a reviewer can look at the printed pages without a printer.
//
//   velmora_render --csvfiles DIR --plant F --matter F [--industry F] --kind K
//                  [--first N] [--pages P] [--checked] [--scale S] --out PREFIX
//
//                  [--area A] [--top T] [--columns FLAGS]
//                  [--with PLANT,MATTER[,INDUSTRY]]... [--pref P] [--substance S] [--medium M]
//
// DIR is "csvfiles" or the folder that holds it. K is the print kind: 1 notification forms of
// every facility (with --checked of the checked rows only: every row is checked), 0 the
// substance list, 16 the facility list, 3, 4 and 5 the aggregation table and 13, 14 and 15
// the aggregation graph by destination, industry and substance of every row at area level A (0 whole country, 1 every prefecture;
// default 1), the first T items of each area (default all), the columns whose flag in FLAGS
// (ten digits 0 or 1 in column order, default all 1) is 1. Pages N .. N+P-1 (default 1 and 1)
// are written to PREFIX-<page>.png at S pixels per logical unit (default 1, the logical page
// size). The comparison kinds 7 to 11, 17 and 18 compare the data set with each --with data set
// (in that order; 11 and 18 take one) over prefecture record P of the facility kinds, substance
// record S of the one-substance kinds 9, 10 and 18, medium M (0 大気 .. 5 廃棄物) of kind 10
// and area level A of kind 7, showing T rows (kind 7: substance lines; default all).
// Needs a display (xvfb-run works).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>

#include "aggregation/CSyukeiGraphModel.h"
#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/aggregation_jobs.h"
#include "aggregation/printing/syukei_print_pages.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/print_preparation.h"
#include "platform/cp932.h"
#include "platform/RecordingDrawingContext.h"
#include "platform/paths.h"
#include "shell/printing/report_print_routines.h"
#include "shell/app/JobErrorMessage.h"
#include "shell/app/JobPolling.h"
#include "tools/render/ComparisonPrintSetup.h"
#include "tools/render/PageRenderer.h"

namespace {

struct RenderOptions {
  std::filesystem::path csvfilesParent;
  std::filesystem::path plant;
  std::filesystem::path matter;
  std::filesystem::path industry;
  int kind = PRINT_FORM_JIGYOSYO;
  int first = 1;
  int pages = 1;
  bool checkedOnly = false;
  double scale = 1.0;
  std::string out;
  int area = AREA_PREFECTURE;
  int top = -1;
  std::string columns = "1111111111";
  std::vector<std::string> compared;  // further data sets: "PLANT,MATTER[,INDUSTRY]"
  ComparisonChoice comparison;
};

// The program reads "csvfiles" beside itself: the option names that folder or its parent.
std::filesystem::path CsvfilesParent(const std::filesystem::path& folder) {
  if (folder.filename() == "csvfiles" && !std::filesystem::is_directory(folder / "csvfiles")) {
    return folder.parent_path();
  }
  return folder;
}

bool ParseOptions(int argc, char** argv, RenderOptions& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string name = argv[index];
    if (name == "--checked") {
      options.checkedOnly = true;
      continue;
    }
    if (index + 1 >= argc) return false;
    const std::string value = argv[++index];
    if (name == "--csvfiles") options.csvfilesParent = CsvfilesParent(value);
    else if (name == "--plant") options.plant = value;
    else if (name == "--matter") options.matter = value;
    else if (name == "--industry") options.industry = value;
    else if (name == "--kind") options.kind = std::atoi(value.c_str());
    else if (name == "--first") options.first = std::atoi(value.c_str());
    else if (name == "--pages") options.pages = std::atoi(value.c_str());
    else if (name == "--scale") options.scale = std::atof(value.c_str());
    else if (name == "--out") options.out = value;
    else if (name == "--area") options.area = std::atoi(value.c_str());
    else if (name == "--top") options.top = std::atoi(value.c_str());
    else if (name == "--columns") options.columns = value;
    else if (name == "--with") options.compared.push_back(value);
    else if (name == "--pref") options.comparison.prefecture = std::atoi(value.c_str());
    else if (name == "--substance") options.comparison.substance = std::atoi(value.c_str());
    else if (name == "--medium") options.comparison.medium = std::atoi(value.c_str());
    else return false;
  }
  return !options.plant.empty() && !options.matter.empty() && !options.out.empty() &&
         options.scale > 0 && options.columns.size() == 10;
}

bool LoadDataSet(CVelmoraData& store, const RenderOptions& options) {
  platform::SetModuleFolder(options.csvfilesParent);
  if (!store.StartLoad(options.plant, options.matter, options.industry)) return false;
  while (store.GetJobState() == JOB_RUNNING) ::usleep(10000);
  return store.GetJobState() == JOB_DONE;
}

bool IsAggregationTableKind(int kind) {
  return kind >= PRINT_SYUKEI_TABLE_EXHAUST && kind <= PRINT_SYUKEI_TABLE_MATTER;
}

bool IsAggregationGraphKind(int kind) {
  return kind >= PRINT_SYUKEI_GRAPH_EXHAUST && kind <= PRINT_SYUKEI_GRAPH_MATTER;
}

// Aggregates every row at the option's area level by the print kind's item kind and asks for
// the table or graph print as the result and graph windows do; false when the aggregation
// fails.
bool PrepareAggregationPrint(CVelmoraData& store, const RenderOptions& options,
                             ViewPrintState& view) {
  CSyukeiItem& item = store.GetSyukeiItem();
  item.m_nKind = IsAggregationGraphKind(options.kind) ? options.kind - PRINT_SYUKEI_GRAPH_EXHAUST
                                                      : options.kind - PRINT_SYUKEI_TABLE_EXHAUST;
  item.m_nArea = options.area;
  if (!StartAggregate(store)) return false;
  while (store.GetJobState() == JOB_RUNNING) ::usleep(10000);
  CTotalDataSyukei* result = GetAggregateResult(store);
  if (store.GetJobState() != JOB_DONE || result == nullptr) return false;
  // The result window's second title line.
  char year[64];
  std::snprintf(year, sizeof year, "排出年度：%4d年度", result->m_nYear);
  result->m_strTitle2 = year;
  // The sort panel keeps the top N within the items.
  const int items = options.top >= 0 ? std::min(options.top, result->GetCols()) : result->GetCols();
  COutputSettings request;
  if (IsAggregationGraphKind(options.kind)) {
    platform::RecordingDrawingContext measuring;
    CSyukeiGraphModel graphs;
    graphs.SetResult(*result, measuring, items);
    graphs.GetPrintInfo(request);
  } else {
    FillSyukeiTablePrintInfo(options.kind, result->GetAreaCount(), items, request);
  }
  store.SetOutputSettings(request);
  for (std::size_t column = 0; column < view.m_syukeiPrintLayout.size(); ++column) {
    view.m_syukeiPrintLayout[column] = options.columns[column] == '1' ? 1 : 0;
  }
  return true;
}

// The request of the print, prepared on the store as the main frame prepares it.
void PreparePrint(CVelmoraData& store, const RenderOptions& options) {
  COutputSettings request;
  request.m_nKind = options.kind;
  if (options.kind == PRINT_FORM_JIGYOSYO) {
    for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
      store.SetRowListValue(LIST_CHECKED, entry, 1);
    }
    request.m_nSelection = options.checkedOnly ? OUTPUT_SELECT_CHECKED : OUTPUT_SELECT_NOTIFICATION;
    PreparePlantPrint(store, request);
  } else if (options.kind == PRINT_LIST_MATTER) {
    PrepareRowListPrint(store, request);
  } else {
    PreparePlantListPrint(store, request);
  }
}

// Loads the further data sets of a comparison and runs it; false with a message.
bool PrepareComparison(CVelmoraData& store, const RenderOptions& options,
                       std::vector<std::unique_ptr<CVelmoraData>>& further) {
  std::vector<CVelmoraData*> pages{&store};
  for (const std::string& files : options.compared) {
    RenderOptions set = options;
    std::istringstream parts(files);
    std::string part;
    std::getline(parts, part, ',');
    set.plant = part;
    std::getline(parts, part, ',');
    set.matter = part;
    set.industry = std::getline(parts, part, ',') ? std::filesystem::path(part) : std::filesystem::path();
    further.push_back(std::make_unique<CVelmoraData>());
    if (!LoadDataSet(*further.back(), set)) {
      std::fprintf(stderr, "velmora_render: %s cannot be loaded\n", files.c_str());
      return false;
    }
    pages.push_back(further.back().get());
  }
  ComparisonChoice choice = options.comparison;
  choice.area = options.area;
  choice.top = options.top;
  std::string error;
  if (!PrepareComparisonPrint(options.kind, pages, choice, error)) {
    std::fprintf(stderr, "velmora_render: %s\n", error.c_str());
    return false;
  }
  return true;
}

// Loads, prepares and writes the pages; the process's exit code.
int RenderPages(const RenderOptions& options) {
  wxInitAllImageHandlers();
  CVelmoraData store;
  if (!LoadDataSet(store, options)) {
    CJobError error;
    store.GetJobError(error);
    const JobErrorMessage message = JobErrorMessage::For(error, JobPolling::JobName(TIMER_JOB_IMPORT));
    std::fprintf(stderr, "velmora_render: the data set cannot be loaded: %s\n",
                 platform::Cp932ToUtf8(message.text).c_str());
    return 1;
  }
  ViewPrintState view;
  std::vector<std::unique_ptr<CVelmoraData>> comparedStores;
  if (IsComparisonPrintKind(options.kind)) {
    if (!PrepareComparison(store, options, comparedStores)) return 1;
  } else if (!IsAggregationTableKind(options.kind) && !IsAggregationGraphKind(options.kind)) {
    PreparePrint(store, options);
  } else if (!PrepareAggregationPrint(store, options, view)) {
    std::fputs("velmora_render: the aggregation failed\n", stderr);
    return 1;
  }
  PrintRoutineTable routines;
  RegisterReportPrintRoutines(routines);
  store.GetOutputSettings(view.m_printSettings);
  view.m_strPrintDate = "2026/12/14";
  std::printf("%d pages\n", view.m_printSettings.m_nPageCount);
  for (int page = options.first; page < options.first + options.pages; ++page) {
    view.m_nCurrentPrintPage = page;
    const std::string file = options.out + "-" + std::to_string(page) + ".png";
    if (!RenderPageToPng(routines, view, store, options.scale, file)) {
      std::fprintf(stderr, "velmora_render: %s cannot be written\n", file.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RenderOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs("usage: velmora_render --csvfiles DIR --plant F --matter F [--industry F] --kind K\n"
               "                      [--first N] [--pages P] [--checked] [--scale S] --out PREFIX\n"
               "                      [--area A] [--top T] [--columns FLAGS]\n"
               "                      [--with PLANT,MATTER[,INDUSTRY]]... [--pref P] [--substance S]\n"
               "                      [--medium M]\n",
               stderr);
    return 2;
  }
  // A GUI application object of wx's own: fonts and bitmaps need the toolkit started.
  // The toolkit sees only the program name: the options are the renderer's.
  int toolkitArgumentCount = 1;
  char* toolkitArguments[] = {argv[0], nullptr};
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(toolkitArgumentCount, toolkitArguments)) {
    std::fputs("velmora_render: wx cannot start (is there a display?)\n", stderr);
    return 1;
  }
  const int result = RenderPages(options);
  wxEntryCleanup();
  return result;
}

