#pragma once
// The workbook the xlsx library writes with one empty sheet: the parts every workbook of the
// program copies beside the sheet it writes itself (content types, relationships, workbook,
// styles, theme, document properties). It is read once per process, and checked as it is
// read for the shape the copies rely on: a zip whose entries carry their CRC and sizes in
// their local headers (no data descriptors) as the central directory records them, without
// zip64 records or a comment, with one sheet part and document properties that state when
// they were written.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XlsxTemplate {
 public:
  struct Part {
    std::string name;
    std::string local;    // local header and data
    std::string central;  // central directory record
  };

  // Sizes of a zip's records without their names, and where the CRC and sizes of an entry
  // stand in its local header and in its central record.
  static constexpr std::size_t kLocalSize = 30;
  static constexpr std::size_t kCentralSize = 46;
  static constexpr std::size_t kEndSize = 22;
  static constexpr std::size_t kLocalSizeFields = 14;
  static constexpr std::size_t kCentralSizeFields = 16;

  // The library's template, written and read on the first call and shared from then on. Null
  // when it could not be written or read, or has another shape; the next call tries again.
  static std::shared_ptr<const XlsxTemplate> Library();
  // The template in the zip `bytes`; null when its shape is not the one described above.
  static std::unique_ptr<const XlsxTemplate> Read(std::string_view bytes);

  const std::vector<Part>& Parts() const { return m_parts; }  // in the library's order
  std::size_t SheetIndex() const { return m_nSheet; }
  std::size_t PropertiesIndex() const { return m_nProperties; }
  // The document properties' XML and where each time it states begins in it, in ascending
  // order; a time is written as 2024-01-02T03:04:05Z.
  const std::string& PropertiesXml() const { return m_propertiesXml; }
  const std::vector<std::size_t>& PropertiesTimes() const { return m_propertiesTimes; }
  static constexpr std::size_t kTimeLength = 20;
  // The end of the central directory.
  const std::string& EndRecord() const { return m_endRecord; }

 private:
  bool ReadProperties();

  std::vector<Part> m_parts;
  std::size_t m_nSheet = 0;
  std::size_t m_nProperties = 0;
  std::string m_propertiesXml;
  std::vector<std::size_t> m_propertiesTimes;
  std::string m_endRecord;
};
