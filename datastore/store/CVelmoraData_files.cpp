// The store's basic files: opening, closing and reading fields and lines through the mapping.
#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_lines.h"
#include "datastore/helpers/csv_reader.h"
#include "datastore/helpers/text_helpers.h"

// Each open, path getter and close takes m_lock first, so it cannot run while another call on this
// store holds the lock.
bool CVelmoraData::OpenPlantFile(const std::filesystem::path& path) {
  std::lock_guard lock(m_lock);
  return m_plantFile.Open(path);
}

bool CVelmoraData::OpenMatterFile(const std::filesystem::path& path) {
  std::lock_guard lock(m_lock);
  return m_matterFile.Open(path);
}

bool CVelmoraData::OpenIndustryFile(const std::filesystem::path& path) {
  std::lock_guard lock(m_lock);
  return m_industryFile.Open(path);
}

std::filesystem::path CVelmoraData::GetPlantFilePath() const {
  std::lock_guard lock(m_lock);
  return m_plantFile.Path();
}

std::filesystem::path CVelmoraData::GetMatterFilePath() const {
  std::lock_guard lock(m_lock);
  return m_matterFile.Path();
}

std::filesystem::path CVelmoraData::GetIndustryFilePath() const {
  std::lock_guard lock(m_lock);
  return m_industryFile.Path();
}

// Gives the member file object itself, or null while that file is not open.
const platform::SharedReadFile* CVelmoraData::GetPlantFileHandle() const {
  std::lock_guard lock(m_lock);
  return m_plantFile.IsOpen() ? &m_plantFile : nullptr;
}

const platform::SharedReadFile* CVelmoraData::GetMatterFileHandle() const {
  std::lock_guard lock(m_lock);
  return m_matterFile.IsOpen() ? &m_matterFile : nullptr;
}

const platform::SharedReadFile* CVelmoraData::GetIndustryFileHandle() const {
  std::lock_guard lock(m_lock);
  return m_industryFile.IsOpen() ? &m_industryFile : nullptr;
}

void CVelmoraData::ClosePlantFile() {
  std::lock_guard lock(m_lock);
  m_plantFile.Close();
}

void CVelmoraData::CloseMatterFile() {
  std::lock_guard lock(m_lock);
  m_matterFile.Close();
}

void CVelmoraData::CloseIndustryFile() {
  std::lock_guard lock(m_lock);
  m_industryFile.Close();
}

namespace {

// The line of an index entry with its end: as long as the import found it, or up to its end
// when the entry has no length.
std::string_view LineWithEndOf(const platform::SharedReadFile& file, int offset, int length) {
  // A length of zero or less leaves finding the line's end to LineAt, starting at the offset.
  const std::string_view contents = file.Contents();
  if (length <= 0) {
    return LineAt(contents, offset);
  }
  // An offset before the start or at or past the end of the contents gives an empty line rather
  // than reaching std::string_view::substr with a bad start. A length that runs past the end is
  // cut there by substr: with 100 bytes of contents, offset 90 and length 20 give 10 bytes.
  if (offset < 0 || static_cast<std::size_t>(offset) >= contents.size()) {
    return {};
  }
  return contents.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

void ReadField(std::string_view line, int column, int maxSize, std::string& field) {
  // The field comes back empty when GetCsvField reports failure with a negative result, or when
  // maxSize is 1 or less. A field of maxSize or more characters is cut with LeftString to maxSize
  // - 1: with maxSize 5, a 6-character field is cut to 4, and a 4-character field is kept whole.
  if (GetCsvField(line, column, field) < 0 || maxSize <= 1) {
    field.clear();
  } else if (field.size() >= static_cast<std::size_t>(maxSize)) {
    field = LeftString(field, maxSize - 1);
  }
}

}  // namespace

void CVelmoraData::GetPlantField(int record, int column, int maxSize, std::string& field) const {
  std::lock_guard lock(m_lock);
  GetPlantFieldInJob(record, column, maxSize, field);
}

void CVelmoraData::GetMatterField(int record, int column, int maxSize, std::string& field) const {
  std::lock_guard lock(m_lock);
  GetMatterFieldInJob(record, column, maxSize, field);
}

// The InJob readers take no lock: the locked getters call them with m_lock already held, and the
// copy job's threads call the line readers directly.
void CVelmoraData::GetPlantFieldInJob(int record, int column, int maxSize,
                                      std::string& field) const {
  ReadField(PlantLineInJob(record), column, maxSize, field);
}

void CVelmoraData::GetMatterFieldInJob(int record, int column, int maxSize,
                                       std::string& field) const {
  ReadField(MatterLineInJob(record), column, maxSize, field);
}

// The field readers use the line after WithoutLoneLineFeed, while the Read*Line methods hand out
// the line with its end.
std::string_view CVelmoraData::PlantLineInJob(int record) const {
  return WithoutLoneLineFeed(PlantLineWithEndInJob(record));
}

std::string_view CVelmoraData::MatterLineInJob(int record) const {
  return WithoutLoneLineFeed(MatterLineWithEndInJob(record));
}

std::string_view CVelmoraData::IndustryLineInJob(int record) const {
  return WithoutLoneLineFeed(IndustryLineWithEndInJob(record));
}

// A record with no index entry reads as an empty line.
std::string_view CVelmoraData::PlantLineWithEndInJob(int record) const {
  const CPlantIndexEntry* entry = PlantEntry(record);
  return entry == nullptr ? std::string_view()
                          : LineWithEndOf(m_plantFile, entry->m_nOffset, entry->m_nLength);
}

std::string_view CVelmoraData::MatterLineWithEndInJob(int record) const {
  const CMatterIndexEntry* entry = MatterEntry(record);
  return entry == nullptr ? std::string_view()
                          : LineWithEndOf(m_matterFile, entry->m_nOffset, entry->m_nLength);
}

std::string_view CVelmoraData::IndustryLineWithEndInJob(int record) const {
  const CIndustryIndexEntry* entry = IndustryEntry(record);
  return entry == nullptr ? std::string_view()
                          : LineWithEndOf(m_industryFile, entry->m_nOffset, entry->m_nLength);
}

// Locks through GetMatterField, so it must not be called with m_lock already held.
void CVelmoraData::GetMatterFieldAlt(int record, int column, int maxSize,
                                     std::string& field) const {
  GetMatterField(record, column, maxSize, field);
}

// Has no InJob counterpart; it reads the industry line inline under the lock.
void CVelmoraData::GetIndustryField(int record, int column, int maxSize,
                                    std::string& field) const {
  std::lock_guard lock(m_lock);
  ReadField(IndustryLineInJob(record), column, maxSize, field);
}

// Copies the line, end included, into the caller's string while the lock is held. The copy stays
// usable after the lock is released, unlike the views the InJob readers return.
void CVelmoraData::ReadPlantLine(int record, std::string& line) const {
  std::lock_guard lock(m_lock);
  line.assign(PlantLineWithEndInJob(record));
}

void CVelmoraData::ReadMatterLine(int record, std::string& line) const {
  std::lock_guard lock(m_lock);
  line.assign(MatterLineWithEndInJob(record));
}

void CVelmoraData::ReadIndustryLine(int record, std::string& line) const {
  std::lock_guard lock(m_lock);
  line.assign(IndustryLineWithEndInJob(record));
}
