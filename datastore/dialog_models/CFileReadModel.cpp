/*
 * Sorts candidate files into the import slots held in m_files by reading only each file's first
 * line. AddFiles resets the slots, classifies each file through ClassifyFile (KindOfFirstLine then
 * Slot), then puts back any slot the batch left empty. Every refusal is reported through Warn, and
 * the slot stays unchanged.
 */
#include "datastore/dialog_models/CFileReadModel.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "datastore/import/basic_file_layout.h"
#include "datastore/helpers/csv_reader.h"
#include "platform/message_service.h"
#include "platform/paths.h"

namespace {

constexpr std::string_view kCaption = "VIZI ぽるもん";
constexpr std::string_view kCannotOpen = "ファイルを開けません。\r\n";
constexpr std::string_view kCannotRead = "指定されたファイルから読み出すことができません。\r\n";
constexpr std::string_view kInvalid = "無効なファイルです。\r\n";
constexpr std::string_view kDuplicate =
    "同じ種類のファイルが重複して指定されました。このファイルは無視されます。\r\n";

// A reference number has 17 characters; a longer first field still counts.
constexpr std::size_t kReferenceLength = 17;
// Dropped names were handed over in buffers of 260 bytes.
constexpr std::size_t kMaxDroppedPathLength = 259;
// The first line is read in one buffer of this size, its terminator included.
constexpr int kFirstLineBuffer = 8192;

// Shows the message text with the file's cp932 path appended; each text ends in CR LF, so the path
// appears on a line of its own.
void Warn(std::string_view text, const std::filesystem::path& path) {
  std::string message(text);
  message += platform::Cp932FromPath(path);
  platform::Messages().Show(kCaption, message, platform::MessageIcon::Warning,
                            platform::MessageButtons::Ok);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

EBasicFileKind CFileReadModel::KindOfFirstLine(std::string_view line) {
  std::string reference;
  // A field that cannot be read (negative result) or one shorter than 17 bytes makes the line
  // invalid. A longer first field is accepted.
  if (GetCsvField(line, kReferenceColumn, reference) < 0 || reference.size() < kReferenceLength) {
    return BASICFILE_INVALID;
  }
  const char first = reference.front();
  if (first != 'E' && first != 'M' && first != 'P') return BASICFILE_INVALID;
  // After the reference check, the field count alone decides the kind. For example, a line
  // starting with a 17-byte "P…" reference but with a count matching no constant is invalid.
  switch (CountCsvFields(line)) {
    case kPlantColumnCount:
    case kPlantColumnCountFrom2023:
      return BASICFILE_PLANT;
    case kMatterColumnCount:
    case kMatterColumnCountFrom2010:
      return BASICFILE_MATTER;
    case kIndustryColumnCount:
      return BASICFILE_INDUSTRY;
    default:
      return BASICFILE_INVALID;
  }
}

bool CFileReadModel::ClassifyFile(const std::filesystem::path& path) {
  std::array<char, kFirstLineBuffer> line{};
  {
    // The file is closed when this block ends, so it is not held open while a warning is shown.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
      Warn(kCannotOpen, path);
      return false;
    }
    // fgets stops after a newline or after 8191 bytes. An empty file gives nullptr and is reported
    // as unreadable.
    if (std::fgets(line.data(), kFirstLineBuffer, file.get()) == nullptr) {
      Warn(kCannotRead, path);
      return false;
    }
  }
  const EBasicFileKind kind = KindOfFirstLine(line.data());
  if (kind == BASICFILE_INVALID) {
    Warn(kInvalid, path);
    return false;
  }
  // AddFiles empties every slot before classifying, so a taken slot here means an earlier file of
  // the same batch already had this kind.
  std::filesystem::path& slot = Slot(kind);
  if (!slot.empty()) {
    Warn(kDuplicate, path);
    return false;
  }
  slot = path;
  return true;
}

void CFileReadModel::AddFiles(std::span<const std::filesystem::path> files, bool fromDrop) {
  // For example, with plant A and matter B already set, dropping matter C then matter D gives
  // matter C, refuses D, and keeps plant A.
  const CImportFiles before = m_files;
  m_files = CImportFiles();
  for (const std::filesystem::path& path : files) {
    if (fromDrop && platform::Cp932FromPath(path).size() > kMaxDroppedPathLength) continue;
    ClassifyFile(path);
  }
  // The return values of ClassifyFile are not needed here: refused files have already been
  // reported.
  if (m_files.m_strPlantPath.empty()) m_files.m_strPlantPath = before.m_strPlantPath;
  if (m_files.m_strMatterPath.empty()) m_files.m_strMatterPath = before.m_strMatterPath;
  if (m_files.m_strIndustryPath.empty()) m_files.m_strIndustryPath = before.m_strIndustryPath;
}

void CFileReadModel::Clear(EBasicFileKind kind) {
  // The guard is needed because Slot maps any kind it does not list, including BASICFILE_INVALID,
  // to the plant slot.
  if (kind != BASICFILE_INVALID) Slot(kind).clear();
}

bool CFileReadModel::CanStart() const {
  return !m_files.m_strPlantPath.empty() && !m_files.m_strMatterPath.empty();
}

std::filesystem::path& CFileReadModel::Slot(EBasicFileKind kind) {
  switch (kind) {
    case BASICFILE_MATTER:
      return m_files.m_strMatterPath;
    case BASICFILE_INDUSTRY:
      return m_files.m_strIndustryPath;
    // BASICFILE_PLANT and any unlisted kind land here.
    default:
      return m_files.m_strPlantPath;
  }
}
