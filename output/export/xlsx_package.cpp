/*
 * Builds the zip bytes around a sheet whose data is written elsewhere: the sheet's local header
 * with zeroed CRC and sizes, and a tail of every other template part, a central directory with new
 * offsets, and the end record. Load must run first, because the other methods read m_template and
 * m_strTime. Only the document properties part is rebuilt: its time slots get the load time, and
 * it is compressed again when the template stores it deflated.
 */
#include "output/export/xlsx_package.h"

#include <zlib.h>

#include <cstdio>
#include <ctime>

#include "output/export/zip_fields.h"
#include "platform/clock.h"

namespace {

constexpr std::uint64_t kZip32Limit = 0xFFFFFFFF;
constexpr std::uint32_t kDeflated = 8;

// The clock's local time in UTC, as the document properties state a time.
std::string UtcTime(const platform::LocalTime& local) {
  const std::time_t time = platform::TimeOf(local);
  std::tm utc = {};
  gmtime_r(&time, &utc);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

// `text` as a raw deflate stream, as the library compresses its parts.
bool Deflate(std::string_view text, std::string& data) {
  z_stream stream = {};
  // Negative window bits give a raw stream with no zlib header or checksum, as zip entries hold.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return false;
  }
  // deflateBound sizes the buffer for the worst case, so a single Z_FINISH call normally ends the
  // stream; anything short of Z_STREAM_END counts as failure.
  data.assign(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(data.data());
  stream.avail_out = static_cast<uInt>(data.size());
  const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  data.resize(stream.total_out);
  deflateEnd(&stream);
  return whole;
}

}  // namespace

bool XlsxPackage::Load() {
  m_template = XlsxTemplate::Library();
  m_strTime = UtcTime(platform::Now());
  return m_template != nullptr;
}

std::string XlsxPackage::SheetLocalHeader() const {
  const std::string& local = m_template->Parts()[m_template->SheetIndex()].local;
  // The header's length is its fixed part plus the file-name length (offset 26) and the
  // extra-field length (offset 28).
  std::string header = local.substr(
      0, XlsxTemplate::kLocalSize + ReadZipField(local, 26, 2) + ReadZipField(local, 28, 2));
  // The sheet's CRC and sizes are not known before its data is written, so they stand as zeros
  // here.
  header.replace(kSizeFieldsOffset, 12, SizeFields(0, 0, 0));
  return header;
}

std::string XlsxPackage::SizeFields(std::uint32_t crc, std::uint64_t compressed,
                                    std::uint64_t uncompressed) {
  std::string fields(12, '\0');
  WriteZipField(fields, 0, 4, crc);
  WriteZipField(fields, 4, 4, compressed);
  WriteZipField(fields, 8, 4, uncompressed);
  return fields;
}

bool XlsxPackage::StampedProperties(XlsxTemplate::Part& part) const {
  std::string xml = m_template->PropertiesXml();
  const std::vector<std::size_t>& times = m_template->PropertiesTimes();
  // From the last, so that the times before keep their places.
  for (auto time = times.rbegin(); time != times.rend(); ++time) {
    xml.replace(*time, XlsxTemplate::kTimeLength, m_strTime);
  }
  std::string data;
  // The method field at offset 8 decides: a stored part keeps the XML as it is, and a deflated one
  // is compressed again.
  if (ReadZipField(part.local, 8, 2) != kDeflated) {
    data = xml;
  } else if (!Deflate(xml, data)) {
    return false;
  }
  const std::string sizes = SizeFields(
      crc32(0, reinterpret_cast<const Bytef*>(xml.data()), static_cast<uInt>(xml.size())),
      data.size(), xml.size());
  // Cuts the template's old data off after the name and extra field, then the new data is
  // appended.
  part.local.resize(XlsxTemplate::kLocalSize + ReadZipField(part.local, 26, 2) +
                    ReadZipField(part.local, 28, 2));
  part.local.replace(XlsxTemplate::kLocalSizeFields, sizes.size(), sizes);
  part.local += data;
  part.central.replace(XlsxTemplate::kCentralSizeFields, sizes.size(), sizes);
  return true;
}

bool XlsxPackage::Tail(std::uint64_t sheetEnd, std::uint32_t crc, std::uint64_t compressed,
                       std::uint64_t uncompressed, std::string& tail) const {
  tail.clear();
  std::string directory;
  const std::vector<XlsxTemplate::Part>& parts = m_template->Parts();
  // A copy, so stamping the time leaves the shared template unchanged.
  XlsxTemplate::Part properties = parts[m_template->PropertiesIndex()];
  if (!StampedProperties(properties)) {
    return false;
  }
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const XlsxTemplate::Part& part =
        index == m_template->PropertiesIndex() ? properties : parts[index];
    std::string central = part.central;
    std::uint64_t offset = 0;  // the sheet's entry opens the file
    if (index == m_template->SheetIndex()) {
      central.replace(XlsxTemplate::kCentralSizeFields, 12,
                      SizeFields(crc, compressed, uncompressed));
    } else {
      // Each other local entry follows the sheet data and the entries before it; with sheetEnd
      // 1000 and a 300-byte first entry, the second starts at 1300.
      offset = sheetEnd + tail.size();
      tail += part.local;
    }
    // Offset 42 of a central header holds where the entry's local header begins.
    WriteZipField(central, 42, 4, offset);
    directory += central;
  }
  const std::uint64_t directoryOffset = sheetEnd + tail.size();
  if (compressed > kZip32Limit || uncompressed > kZip32Limit ||
      directoryOffset + directory.size() > kZip32Limit) {
    return false;
  }
  std::string end = m_template->EndRecord();
  // Offsets 12 and 16 of the end record hold the directory's size and its start.
  WriteZipField(end, 12, 4, directory.size());
  WriteZipField(end, 16, 4, directoryOffset);
  tail += directory;
  tail += end;
  return true;
}
