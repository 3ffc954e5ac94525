#pragma once
// One file of an export, as cp932 text or as an xlsx workbook; the export's workers write
// records and basic-file lines to it without knowing which. The file is written beside its
// target and takes the target's place only when the job commits it; a file that fails, or
// that the job gives up, is discarded and the target stays as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replacement.h"

class COutputFile {
 public:
  explicit COutputFile(std::filesystem::path path)
      : m_path(std::move(path)), m_replacement(m_path) {}
  virtual ~COutputFile() = default;
  COutputFile(const COutputFile&) = delete;
  COutputFile& operator=(const COutputFile&) = delete;

  const std::filesystem::path& GetPath() const { return m_path; }

  // Creates the file to write; false when the target cannot be replaced or written.
  virtual bool Open() = 0;
  // One record of cp932 fields: a text line of quoted fields, or a row of cells.
  virtual bool WriteRecord(const std::vector<std::string>& fields) = 0;
  // Finishes the file; false when it did not reach the disk whole.
  virtual bool Close() = 0;
  // Puts the closed file in the target's place; false when that fails. The earlier file is
  // kept aside until the file is discarded or destroyed.
  bool Commit() { return m_replacement.Commit(); }
  // After Commit: puts the earlier file back in the target's place (or removes the new one
  // where there was none); false when that cannot be done.
  bool Revert() { return m_replacement.Revert(); }
  // Closes the file and removes what is left beside the target: before Commit what was
  // written, after it the earlier file kept aside.
  virtual void Discard() = 0;

 private:
  std::filesystem::path m_path;

 protected:
  platform::FileReplacement m_replacement;
};
