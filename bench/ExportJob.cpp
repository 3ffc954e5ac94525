/*
 * Benchmarks one export. Prepare ticks every row of the row list. Run builds a settings request
 * whose paths lie in the scratch folder's export subfolder and passes it to PrepareOutput. It then
 * checks the settings the store kept against the xlsx sheet limit, starts the export and waits
 * through ListJob::Finish. TimeWriting copies the written files once to time plain writing, and
 * Teardown removes the folder.
 */
#include "bench/ExportJob.h"

#include <string>

#include "output/export/export_file_lines.h"
#include "output/export/output_jobs.h"

namespace {

std::filesystem::path Output(const BenchData& data) { return data.scratch / "export"; }

}  // namespace

void ExportJob::Prepare(CVelmoraData& store) {
  for (int entry = 0; entry < store.GetRowListCount(); ++entry) {
    store.SetRowListValue(LIST_CHECKED, entry, 1);
  }
}

bool ExportJob::Run(const BenchData& data, std::string& error) {
  std::filesystem::create_directories(Output(data));
  const std::string extension = m_nFormat == OUTPUT_FORMAT_XLSX ? ".xlsx" : ".txt";
  COutputSettings request;
  request.m_nKind = m_nKind;
  request.m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  request.m_nOrder = OUTPUT_ORDER_KEY;
  request.m_bHeader = 1;
  request.m_nFormat = m_nFormat;
  request.m_szPath[0] = Output(data) / ("first" + extension);
  // Only the basic kind fills the second and third paths; any other kind writes the single first
  // file.
  if (m_nKind == OUTPUT_BASIC) {
    request.m_szPath[1] = Output(data) / ("attachment" + extension);
    request.m_szPath[2] = Output(data) / ("industries" + extension);
  }
  CVelmoraData& store = Store();
  PrepareOutput(store, request);
  // Refused before the job, as the export command refuses it.
  COutputSettings stored;
  // The check reads the settings as the store kept them after PrepareOutput, not the local
  // request.
  store.GetOutputSettings(stored);
  if (!FitsXlsxSheets(stored)) {
    error = "refused: " + std::to_string(LongestFileLines(stored)) +
            " lines are more than an xlsx sheet holds";
    return false;
  }
  return Finish(store, StartOutput(store), error);
}

bool ExportJob::TimeWriting(const BenchData& data, OutputWrite& write) {
  return CopyFolderFilesOnce(Output(data), write);
}

void ExportJob::Teardown(const BenchData& data) {
  std::error_code ignored;
  std::filesystem::remove_all(Output(data), ignored);
}
