/*
 * Builds the workbook template once per process. LibraryWorkbook has the xlsx library write a
 * one-sheet workbook to a temporary file. Read walks that zip's central directory and keeps each
 * entry's local header with its data, and its central record, as a Part. ReadProperties then
 * checks the document properties and records where each time value in them begins. Read refuses
 * any zip whose records disagree with each other or use encryption, data descriptors, zip64 sizes,
 * a comment or gaps between entries. Library guards the one shared result with a mutex.
 */
#include "output/export/xlsx_template.h"

#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zlib.h>

#include <filesystem>
#include <mutex>
#include <set>

#include "output/export/zip_fields.h"
#include "platform/text_lines.h"

namespace {

constexpr std::string_view kSheetPart = "xl/worksheets/sheet1.xml";
constexpr std::string_view kPropertiesPart = "docProps/core.xml";
// The end of a time element's opening tag in the properties XML; the time text follows it at once.
constexpr std::string_view kTimeType = "xsi:type=\"dcterms:W3CDTF\">";
// Zip format values: flag bit 0 marks encryption and bit 3 a data descriptor, method 0 is stored
// and 8 is deflate, and 0xFFFFFFFF in a 32-bit size defers to a zip64 field.
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kZip64Marker = 0xFFFFFFFF;
constexpr std::uint32_t kEncrypted = 1;
constexpr std::uint32_t kDataDescriptor = 8;
constexpr std::uint32_t kStored = 0;
constexpr std::uint32_t kDeflated = 8;

// The workbook the library writes with one empty sheet, read from a temporary file.
bool LibraryWorkbook(std::string& bytes) {
  std::error_code error;
  // mkstemp replaces the trailing XXXXXX in place, so the name must be a writable string.
  std::string name = (std::filesystem::temp_directory_path(error) / "velmora-xlsx-XXXXXX").string();
  if (error) {
    return false;
  }
  const int file = ::mkstemp(name.data());
  if (file < 0) {
    return false;
  }
  ::close(file);
  bool written = false;
  if (lxw_workbook* workbook = workbook_new(name.c_str())) {
    written = workbook_add_worksheet(workbook, nullptr) != nullptr;
    written = workbook_close(workbook) == LXW_NO_ERROR && written;
  }
  // ReadWholeFile stands left of && so it runs even after a failed write, and the unlink below
  // runs on every path past mkstemp.
  written = platform::ReadWholeFile(name, bytes) && written;
  ::unlink(name.c_str());
  return written;
}

// The `size` bytes a raw deflate stream holds; false when it holds anything else.
bool Inflate(std::string_view data, std::size_t size, std::string& text) {
  text.assign(size, '\0');
  z_stream stream = {};
  // Negative window bits select raw deflate without a zlib header, the form zip entries use.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    return false;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(text.data());
  stream.avail_out = static_cast<uInt>(text.size());
  // A single Z_FINISH call must end the stream, fill every expected byte and use up all input;
  // data inflating to 120 bytes against a size of 100 fails, because the buffer runs out before
  // the stream ends.
  const bool whole =
      inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
  inflateEnd(&stream);
  return whole;
}

bool IsTime(std::string_view text) {
  // A '0' in the shape accepts any digit and every other character must match exactly; only the
  // first 20 characters are checked.
  static constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
  if (text.size() < kShape.size()) {
    return false;
  }
  for (std::size_t index = 0; index < kShape.size(); ++index) {
    const bool digit = text[index] >= '0' && text[index] <= '9';
    if (kShape[index] == '0' ? !digit : text[index] != kShape[index]) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<const XlsxTemplate> XlsxTemplate::Library() {
  // The mutex serializes the first build, so only one thread writes the temporary workbook; a null
  // result is built again by the next caller.
  static std::mutex mutex;
  static std::shared_ptr<const XlsxTemplate> library;
  std::lock_guard<std::mutex> lock(mutex);
  if (library == nullptr) {
    std::string bytes;
    if (LibraryWorkbook(bytes)) {
      library = Read(bytes);
    }
  }
  return library;
}

std::unique_ptr<const XlsxTemplate> XlsxTemplate::Read(std::string_view bytes) {
  if (bytes.size() < kEndSize) {
    return nullptr;
  }
  // The end record closes the file: the library writes no comment.
  const std::size_t end = bytes.size() - kEndSize;
  // End record fields: total entries at +10 (this disk's count at +8 must equal it), directory
  // size at +12, its offset at +16 and comment length at +20; the 4 bytes at +4 hold both disk
  // numbers and must be zero.
  const std::size_t count = ReadZipField(bytes, end + 10, 2);
  std::size_t central = ReadZipField(bytes, end + 16, 4);
  // The directory must end exactly at the end record: an offset of 1000 with a size of 300 needs
  // the end record at 1300.
  if (bytes.substr(end, 4) != std::string_view("PK\x05\x06", 4) ||
      ReadZipField(bytes, end + 4, 4) != 0 || ReadZipField(bytes, end + 8, 2) != count ||
      ReadZipField(bytes, end + 20, 2) != 0 || central + ReadZipField(bytes, end + 12, 4) != end) {
    return nullptr;
  }
  auto result = std::make_unique<XlsxTemplate>();
  XlsxTemplate& read = *result;
  read.m_endRecord = bytes.substr(end);
  std::set<std::string_view> names;
  std::size_t localEnd = 0;  // the entries follow each other from the file's start
  for (std::size_t index = 0; index < count; ++index) {
    if (central + kCentralSize > end || ReadZipField(bytes, central, 4) != kCentralSignature) {
      return nullptr;
    }
    const std::size_t nameLength = ReadZipField(bytes, central + 28, 2);
    const std::size_t centralLength = kCentralSize + nameLength +
                                      ReadZipField(bytes, central + 30, 2) +
                                      ReadZipField(bytes, central + 32, 2);
    const std::string_view name = bytes.substr(central + kCentralSize, nameLength);
    const std::uint32_t flags = ReadZipField(bytes, central + 8, 2);
    const std::uint32_t method = ReadZipField(bytes, central + 10, 2);
    const std::size_t compressed = ReadZipField(bytes, central + 20, 4);
    const std::size_t local = ReadZipField(bytes, central + 42, 4);
    // Each entry must start where the previous one ended, so the first starts at offset 0 and no
    // bytes lie between entries.
    if (central + centralLength > end || local != localEnd || local + kLocalSize > end ||
        (flags & (kEncrypted | kDataDescriptor)) != 0 ||
        (method != kStored && method != kDeflated) || compressed == kZip64Marker ||
        ReadZipField(bytes, central + 24, 4) == kZip64Marker || !names.insert(name).second) {
      return nullptr;
    }
    // The local header repeats what the central record says of the entry.
    const std::size_t localNameLength = ReadZipField(bytes, local + 26, 2);
    const std::size_t localLength =
        kLocalSize + localNameLength + ReadZipField(bytes, local + 28, 2) + compressed;
    // Bytes +6..+9 of the local header (flags, method) and +14..+25 (CRC, both sizes) must equal
    // the central record's +8..+11 and +16..+27, and the entry must end before the central record
    // being read.
    if (ReadZipField(bytes, local, 4) != kLocalSignature ||
        bytes.substr(local + 6, 4) != bytes.substr(central + 8, 4) ||
        bytes.substr(local + kLocalSizeFields, 12) !=
            bytes.substr(central + kCentralSizeFields, 12) ||
        local + localLength > central || localNameLength != nameLength ||
        bytes.substr(local + kLocalSize, nameLength) != name) {
      return nullptr;
    }
    if (name == kSheetPart) {
      read.m_nSheet = index;
    } else if (name == kPropertiesPart) {
      read.m_nProperties = index;
    }
    read.m_parts.push_back({std::string(name), std::string(bytes.substr(local, localLength)),
                            std::string(bytes.substr(central, centralLength))});
    localEnd = local + localLength;
    central += centralLength;
  }
  // The last entry must end exactly at the directory's offset, and both required parts must be
  // present.
  if (localEnd != ReadZipField(bytes, end + 16, 4) || !names.contains(kSheetPart) ||
      !names.contains(kPropertiesPart) || !read.ReadProperties()) {
    return nullptr;
  }
  return result;
}

bool XlsxTemplate::ReadProperties() {
  const Part& part = m_parts[m_nProperties];
  // The data follows the fixed header, the name and the extra field, and runs to the end of
  // `local`, which Read cut to exactly the compressed bytes.
  const std::size_t header =
      kLocalSize + ReadZipField(part.local, 26, 2) + ReadZipField(part.local, 28, 2);
  const std::string_view data = std::string_view(part.local).substr(header);
  const std::size_t size = ReadZipField(part.local, kLocalSizeFields + 8, 4);
  if (ReadZipField(part.local, 8, 2) == kDeflated) {
    if (!Inflate(data, size, m_propertiesXml)) {
      return false;
    }
  } else {
    m_propertiesXml = data;
  }
  // The text is kept only when its length and CRC-32 match the local header.
  if (m_propertiesXml.size() != size ||
      crc32(0, reinterpret_cast<const Bytef*>(m_propertiesXml.data()),
            static_cast<uInt>(m_propertiesXml.size())) !=
          ReadZipField(part.local, kLocalSizeFields, 4)) {
    return false;
  }
  for (std::size_t type = m_propertiesXml.find(kTimeType); type != std::string::npos;
       type = m_propertiesXml.find(kTimeType, type + 1)) {
    const std::size_t time = type + kTimeType.size();
    // IsTime rejects text shorter than 20 characters, so the closing-tag check never starts past
    // the end.
    if (!IsTime(std::string_view(m_propertiesXml).substr(time)) ||
        m_propertiesXml.compare(time + kTimeLength, 2, "</") != 0) {
      return false;
    }
    m_propertiesTimes.push_back(time);
  }
  return !m_propertiesTimes.empty();
}
