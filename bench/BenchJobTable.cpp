/*
 * Holds the fixed table of the bench jobs, each with a name, a one-line description and a factory
 * that makes a fresh job object, and looks entries up by name. Many entries come from one class
 * template instantiated with different arguments, such as the kind, area and whether files are
 * written. The description strings pair the aggregate-* and csv-* names, and the compare-* and
 * files-* names, on the same kind and area. The table is built once on first use and lives to the
 * end of the program, so the entry pointers FindBenchJob returns never dangle.
 */
#include "bench/BenchJobTable.h"

#include "bench/AggregateJob.h"
#include "bench/CheckedRowsJob.h"
#include "bench/CompareFilesJob.h"
#include "bench/CompareJob.h"
#include "bench/ComparePaintJob.h"
#include "bench/ConditionFileLoadJob.h"
#include "bench/CopyJob.h"
#include "bench/ExportJob.h"
#include "bench/FormsPrintJob.h"
#include "bench/GenerateJob.h"
#include "bench/ImportAggregateJob.h"
#include "bench/ImportJob.h"
#include "bench/RegisterLoadJob.h"
#include "bench/SearchJob.h"
#include "bench/SortJob.h"
#include "bench/TablePaintJob.h"
#include "comparison/hikaku_kinds.h"

namespace {

// One factory per job type, so each entry's `make` is a plain function pointer and every call
// returns a new, independent job.
template <typename Job>
std::unique_ptr<BenchJob> Make() {
  return std::make_unique<Job>();
}

}  // namespace

// Entry order is kept, so listings of the jobs show them in this order.
const std::vector<BenchJobEntry>& BenchJobs() {
  // A function-local static is initialised once, on the first call, and later calls share it.
  // Names and descriptions are string literals, so the const char* fields stay valid.
  static const std::vector<BenchJobEntry> jobs = {
      {"generate", "writes a sample data set of --generate N facilities (10000 without)",
       &Make<GenerateJob>},
      {"import", "imports the data set into a fresh store (indexes, rows and lists)",
       &Make<ImportJob>},
      {"import-aggregate-pref", "imports the data set into a fresh store, then aggregates every "
       "row by destination per prefecture", &Make<ImportAggregateJob>},
      {"export-basic-text", "exports every record as the three basic text files",
       &Make<ExportJobOf<OUTPUT_BASIC, OUTPUT_FORMAT_TEXT>>},
      {"export-basic-xlsx", "exports every record as the three basic files in xlsx",
       &Make<ExportJobOf<OUTPUT_BASIC, OUTPUT_FORMAT_XLSX>>},
      {"export-merged-text", "exports every record as the merged text file",
       &Make<ExportJobOf<OUTPUT_MERGED, OUTPUT_FORMAT_TEXT>>},
      {"export-merged-xlsx", "exports every record as the merged file in xlsx",
       &Make<ExportJobOf<OUTPUT_MERGED, OUTPUT_FORMAT_XLSX>>},
      {"export-statistics-text", "exports every record as the statistics text file",
       &Make<ExportJobOf<OUTPUT_STATISTICS, OUTPUT_FORMAT_TEXT>>},
      {"export-statistics-xlsx", "exports every record as the statistics file in xlsx",
       &Make<ExportJobOf<OUTPUT_STATISTICS, OUTPUT_FORMAT_XLSX>>},
      {"sort-rows-number", "sorts the row list by air emission, descending",
       &Make<SortJobOf<false, 9, -1>>},
      {"sort-rows-text", "sorts the row list by company name, ascending",
       &Make<SortJobOf<false, 3, 1>>},
      {"sort-plants-text", "sorts the facility list by address, ascending",
       &Make<SortJobOf<true, 7, 1>>},
      {"search-facility", "new search by company name and employee count",
       &Make<SearchJobOf<false>>},
      {"search-substance", "new search by substance and receiving water",
       &Make<SearchJobOf<true>>},
      {"search-checked", "shows the checked lines of the facility list (--check every:N:K)",
       &Make<CheckedRowsJob>},
      {"copy-plants", "copies every line of the facility list as clipboard text",
       &Make<CopyJobOf<true>>},
      {"copy-rows", "copies every line of the row list as clipboard text",
       &Make<CopyJobOf<false>>},
      {"print-forms", "prepares the notification forms of every facility and draws page 1 "
       "of the first 100 on the recording context", &Make<FormsPrintJob>},
      {"aggregate-exhaust-nation", "aggregates every listed row by destination, whole country",
       &Make<AggregateJobOf<SYUKEI_EXHAUST, AREA_NATION, false>>},
      {"aggregate-exhaust-pref", "... by destination per prefecture",
       &Make<AggregateJobOf<SYUKEI_EXHAUST, AREA_PREFECTURE, false>>},
      {"aggregate-exhaust-city", "... by destination per municipality (those of the prefecture that has most)",
       &Make<AggregateJobOf<SYUKEI_EXHAUST, AREA_CITY, false>>},
      {"aggregate-industry-nation", "... by industry, whole country",
       &Make<AggregateJobOf<SYUKEI_INDUSTRY, AREA_NATION, false>>},
      {"aggregate-industry-pref", "... by industry per prefecture",
       &Make<AggregateJobOf<SYUKEI_INDUSTRY, AREA_PREFECTURE, false>>},
      {"aggregate-industry-city", "... by industry per municipality",
       &Make<AggregateJobOf<SYUKEI_INDUSTRY, AREA_CITY, false>>},
      {"aggregate-matter-nation", "... by substance, whole country",
       &Make<AggregateJobOf<SYUKEI_MATTER, AREA_NATION, false>>},
      {"aggregate-matter-pref", "... by substance per prefecture",
       &Make<AggregateJobOf<SYUKEI_MATTER, AREA_PREFECTURE, false>>},
      {"aggregate-matter-city", "... by substance per municipality",
       &Make<AggregateJobOf<SYUKEI_MATTER, AREA_CITY, false>>},
      {"csv-exhaust-nation", "writes the CSV file of aggregate-exhaust-nation",
       &Make<AggregateJobOf<SYUKEI_EXHAUST, AREA_NATION, true>>},
      {"csv-exhaust-pref", "writes the CSV files (one per area) of aggregate-exhaust-pref",
       &Make<AggregateJobOf<SYUKEI_EXHAUST, AREA_PREFECTURE, true>>},
      {"csv-exhaust-city", "... of aggregate-exhaust-city",
       &Make<AggregateJobOf<SYUKEI_EXHAUST, AREA_CITY, true>>},
      {"csv-industry-nation", "... of aggregate-industry-nation",
       &Make<AggregateJobOf<SYUKEI_INDUSTRY, AREA_NATION, true>>},
      {"csv-industry-pref", "... of aggregate-industry-pref",
       &Make<AggregateJobOf<SYUKEI_INDUSTRY, AREA_PREFECTURE, true>>},
      {"csv-industry-city", "... of aggregate-industry-city",
       &Make<AggregateJobOf<SYUKEI_INDUSTRY, AREA_CITY, true>>},
      {"csv-matter-nation", "... of aggregate-matter-nation",
       &Make<AggregateJobOf<SYUKEI_MATTER, AREA_NATION, true>>},
      {"csv-matter-pref", "... of aggregate-matter-pref",
       &Make<AggregateJobOf<SYUKEI_MATTER, AREA_PREFECTURE, true>>},
      {"csv-matter-city", "... of aggregate-matter-city",
       &Make<AggregateJobOf<SYUKEI_MATTER, AREA_CITY, true>>},
      {"paint-table-matter-city", "one paint (1600 x 1000) of the table by substance over "
       "every municipality, a screen further down each run", &Make<TablePaintJob>},
      {"aggregate", "the aggregation of --condition FILE, with its files into --out DIR",
       &Make<RequestedAggregateJob>},
      {"compare-away", "facility multi-year comparison of the pages (--condition or defaults)",
       &Make<CompareJobOf<HIKAKU_AWAY, AREA_NATION>>},
      {"compare-incs", "increase/decrease comparison of the first two pages",
       &Make<CompareJobOf<HIKAKU_INCS, AREA_NATION>>},
      {"compare-pair-nation", "regional multi-year comparison over the whole country",
       &Make<CompareJobOf<HIKAKU_PAIR, AREA_NATION>>},
      {"compare-pair-prefecture", "regional multi-year comparison by prefecture",
       &Make<CompareJobOf<HIKAKU_PAIR, AREA_PREFECTURE>>},
      {"compare-pair-city", "regional multi-year comparison by municipality",
       &Make<CompareJobOf<HIKAKU_PAIR, AREA_CITY>>},
      {"paint-compare-away", "one paint (1600 x 1000) of the facility multi-year table of the "
       "pages (--condition or defaults), a screen further down each run",
       &Make<ComparePaintJob>},
      {"files-away", "CSV and xlsx of the facility multi-year table (into --out DIR)",
       &Make<CompareFilesJobOf<HIKAKU_AWAY, AREA_NATION>>},
      {"files-incs", "CSV and xlsx of the increase/decrease table (one substance: --condition)",
       &Make<CompareFilesJobOf<HIKAKU_INCS, AREA_NATION>>},
      {"files-pair-nation", "CSV and xlsx of the regional table over the whole country",
       &Make<CompareFilesJobOf<HIKAKU_PAIR, AREA_NATION>>},
      {"files-pair-prefecture", "CSV and xlsx of the regional table, a file per prefecture",
       &Make<CompareFilesJobOf<HIKAKU_PAIR, AREA_PREFECTURE>>},
      {"files-pair-city", "CSV and xlsx of the regional table, a file per municipality",
       &Make<CompareFilesJobOf<HIKAKU_PAIR, AREA_CITY>>},
      {"load-register", "loads a facility register ten times a country's (400,000 lines)",
       &Make<RegisterLoadJob>},
      {"load-conditions", "loads a condition file of 2 x 40,000 alternatives in the dialog",
       &Make<ConditionFileLoadJob>},
  };
  return jobs;
}

// A linear, case-sensitive scan over the table, comparing the whole name. With a duplicated name
// the first entry would win.
const BenchJobEntry* FindBenchJob(std::string_view name) {
  for (const BenchJobEntry& entry : BenchJobs()) {
    // Compares a string_view with a C string, so "aggregate" does not match
    // "aggregate-exhaust-nation".
    if (name == entry.name) {
      return &entry;
    }
  }
  return nullptr;
}
