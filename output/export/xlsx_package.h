#pragma once
// The zip package of a workbook with one sheet whose XML the program writes itself: every
// other part (content types, relationships, workbook, styles, theme, document properties) is
// copied from the library's template (XlsxTemplate), so the package holds the same parts as
// one the library writes whole; the document properties state the time the workbook was
// begun, as the library's would. The sheet's entry comes first in the file, its data written
// by the caller; the other parts and the central directory follow it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "output/export/xlsx_template.h"

class XlsxPackage {
 public:
  // Takes the library's template and the time; false when there is no template.
  bool Load();

  // The sheet entry's local header, with CRC and sizes still zero.
  std::string SheetLocalHeader() const;
  // Where in the local header the CRC and sizes stand, and their bytes.
  static constexpr std::uint64_t kSizeFieldsOffset = XlsxTemplate::kLocalSizeFields;
  static std::string SizeFields(std::uint32_t crc, std::uint64_t compressed,
                                std::uint64_t uncompressed);

  // Everything after the sheet's data, which ends at `sheetEnd`: the other parts, the central
  // directory and its end record. False when the package would need zip64 (a part or the
  // file passing 4 GiB), which the library's packages do not use.
  bool Tail(std::uint64_t sheetEnd, std::uint32_t crc, std::uint64_t compressed,
            std::uint64_t uncompressed, std::string& tail) const;

 private:
  // The document properties' part stating m_strTime; false when it could not be compressed.
  bool StampedProperties(XlsxTemplate::Part& part) const;

  std::shared_ptr<const XlsxTemplate> m_template;
  std::string m_strTime;  // when the workbook was begun, in UTC as the properties state it
};
