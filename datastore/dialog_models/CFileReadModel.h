#pragma once
// What the import dialog does with its three file slots, without its window: it sorts every
// candidate file into the slot of its kind by looking at the file's first line, tells the user
// why a file is refused, clears slots, and says when the import may start. The window shows
// m_files in its edit fields after every operation. Messages go through platform::Messages().
//
// Only the first line is looked at; the import checks every line (CVelmoraData::StartLoad).
#include <filesystem>
#include <span>
#include <string_view>

#include "datastore/import/CImportFiles.h"

// The kind of basic file a first line shows.
enum EBasicFileKind {
  BASICFILE_INVALID = -1,
  BASICFILE_PLANT = 0,     // 本紙: 22 fields, 23 for data after 2022
  BASICFILE_MATTER = 1,    // 別紙: 15 fields before 2010, 41 from 2010
  BASICFILE_INDUSTRY = 2,  // 他業種: 3 fields
};

class CFileReadModel {
 public:
  // The kind of file whose first line is `line`: its first field must be a reference number
  // (at least 17 bytes, beginning with E, M or P) and its field count one of a kind's.
  static EBasicFileKind KindOfFirstLine(std::string_view line);

  // Puts the file into the slot of its kind; when it cannot be read, is of no kind, or its
  // slot is taken, says so and leaves every slot as it was. True when the file was put in.
  bool ClassifyFile(const std::filesystem::path& path);

  // The files of one drop or of one confirmed file-open dialog, in the order given: each kind
  // they bring replaces the slot of that kind, the other slots keep their files. A second
  // file of one kind is refused. `fromDrop`: a path longer than 259 bytes (cp932) is passed
  // over silently, as dropped names longer than that never reach the program.
  void AddFiles(std::span<const std::filesystem::path> files, bool fromDrop);

  // "クリア" of one slot.
  void Clear(EBasicFileKind kind);

  // "取込み開始" is enabled: main sheet and attachment are named; industries are optional.
  bool CanStart() const;

  CImportFiles m_files;

 private:
  std::filesystem::path& Slot(EBasicFileKind kind);
};
