#pragma once
// The zip package of a workbook with one sheet whose XML the program writes itself: every
// other part (content types, relationships, workbook, styles, theme, document properties) is
// taken as the xlsx library writes it for a workbook with one empty sheet, so the package
// holds the same parts as one the library writes whole. The sheet's entry comes first in the
// file, its data written by the caller; the other parts and the central directory follow it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class XlsxPackage {
 public:
  // Has the library write its workbook to a temporary file and keeps its parts; false when
  // that fails.
  bool Load();

  // The sheet entry's local header, with CRC and sizes still zero.
  std::string SheetLocalHeader() const;
  // Where in the local header the CRC and sizes stand, and their bytes.
  static constexpr std::uint64_t kSizeFieldsOffset = 14;
  static std::string SizeFields(std::uint32_t crc, std::uint64_t compressed,
                                std::uint64_t uncompressed);

  // Everything after the sheet's data, which ends at `sheetEnd`: the other parts, the central
  // directory and its end record. False when the package would need zip64 (a part or the
  // file passing 4 GiB), which the library's packages do not use.
  bool Tail(std::uint64_t sheetEnd, std::uint32_t crc, std::uint64_t compressed,
            std::uint64_t uncompressed, std::string& tail) const;

 private:
  struct Entry {
    std::string local;    // local header and data
    std::string central;  // central directory record
  };

  std::vector<Entry> m_entries;  // in the library's order
  std::size_t m_nSheet = 0;      // the sheet's entry
  std::string m_endRecord;       // end of central directory
};
