// The store's load job: its start, its work and its checks of the main sheet.
#include "datastore/import/CBasicFileImport.h"
#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "platform/paths.h"

bool CVelmoraData::StartLoad(const std::filesystem::path& plantFile,
                             const std::filesystem::path& matterFile,
                             const std::filesystem::path& industryFile) {
  // The files of a running job must stay as they are.
  if (GetJobState() == JOB_RUNNING) {
    return false;
  }
  ClearJobError();
  const std::filesystem::path* unopened = nullptr;
  if (!OpenPlantFile(plantFile)) {
    unopened = &plantFile;
  } else if (!OpenMatterFile(matterFile)) {
    unopened = &matterFile;
  }
  if (unopened != nullptr) {
    ResetAll();
    CJobError error;
    error.m_strFile = platform::Cp932FromPath(*unopened);
    error.m_nCode = JOBERR_FILE_OPEN;
    SetJobError(error);
    return false;
  }
  // An industries file that cannot be opened stays closed; the job then reports it.
  if (!industryFile.empty()) {
    OpenIndustryFile(industryFile);
  }
  if (!StartJob([this, industryFile] { LoadData(industryFile); }, JOB_IDLE)) {
    ResetAll();  // no thread could be started
    return false;
  }
  return true;
}

void CVelmoraData::LoadData(const std::filesystem::path& industryFile) {
  try {
    // The change of a file is told before the files are closed below.
    RunWatchingFiles([this, &industryFile] { CBasicFileImport(*this).Run(industryFile); });
  } catch (...) {
    // A failed import leaves nothing behind; the job engine records why it failed.
    ResetAll();
    throw;
  }
}

void CVelmoraData::CheckPlantColumnCount(int line, int fieldCount, int year) const {
  if (fieldCount != PlantColumnCount(year)) {
    ThrowPlantFileError(line, JOBERR_CSV_FIELDS);
  }
}

void CVelmoraData::ThrowPlantFileError(int line, int code) const {
  throw CCsvfileFormatException(platform::Cp932FromPath(GetPlantFilePath()), line, code);
}
