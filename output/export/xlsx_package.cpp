#include "output/export/xlsx_package.h"

#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>

#include "platform/text_lines.h"

namespace {

constexpr std::string_view kSheetPart = "xl/worksheets/sheet1.xml";
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kEndSize = 22;
constexpr std::uint64_t kZip32Limit = 0xFFFFFFFF;

std::uint32_t Read(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int index = size - 1; index >= 0; --index) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
  }
  return value;
}

void Write(std::string& bytes, std::size_t at, int size, std::uint64_t value) {
  for (int index = 0; index < size; ++index) {
    bytes[at + static_cast<std::size_t>(index)] = static_cast<char>(value >> (8 * index) & 0xFF);
  }
}

// The workbook the library writes with one empty sheet, read from a temporary file.
bool LibraryWorkbook(std::string& bytes) {
  std::error_code error;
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
  written = platform::ReadWholeFile(name, bytes) && written;
  ::unlink(name.c_str());
  return written;
}

}  // namespace

bool XlsxPackage::Load() {
  std::string bytes;
  if (!LibraryWorkbook(bytes) || bytes.size() < kEndSize) {
    return false;
  }
  const std::size_t end = bytes.rfind(std::string_view("PK\x05\x06", 4));
  if (end == std::string::npos || end + kEndSize > bytes.size()) {
    return false;
  }
  m_endRecord = bytes.substr(end, kEndSize);
  const std::size_t count = Read(bytes, end + 10, 2);
  std::size_t central = Read(bytes, end + 16, 4);
  m_entries.clear();
  bool sheetFound = false;
  for (std::size_t index = 0; index < count; ++index) {
    if (central + kCentralSize > end || Read(bytes, central, 4) != kCentralSignature) {
      return false;
    }
    const std::size_t centralLength = kCentralSize + Read(bytes, central + 28, 2) +
                                      Read(bytes, central + 30, 2) + Read(bytes, central + 32, 2);
    const std::string_view name(bytes.data() + central + kCentralSize, Read(bytes, central + 28, 2));
    const std::size_t local = Read(bytes, central + 42, 4);
    // Entries with a data descriptor after their data are not read: the library writes none.
    if (local + kLocalSize > end || Read(bytes, local, 4) != kLocalSignature ||
        (Read(bytes, local + 6, 2) & 8) != 0) {
      return false;
    }
    const std::size_t localLength = kLocalSize + Read(bytes, local + 26, 2) +
                                    Read(bytes, local + 28, 2) + Read(bytes, central + 20, 4);
    if (local + localLength > end || central + centralLength > end) {
      return false;
    }
    if (name == kSheetPart) {
      m_nSheet = index;
      sheetFound = true;
    }
    m_entries.push_back({bytes.substr(local, localLength), bytes.substr(central, centralLength)});
    central += centralLength;
  }
  return sheetFound;
}

std::string XlsxPackage::SheetLocalHeader() const {
  const std::string& local = m_entries[m_nSheet].local;
  std::string header = local.substr(0, kLocalSize + Read(local, 26, 2) + Read(local, 28, 2));
  header.replace(kSizeFieldsOffset, 12, SizeFields(0, 0, 0));
  return header;
}

std::string XlsxPackage::SizeFields(std::uint32_t crc, std::uint64_t compressed,
                                    std::uint64_t uncompressed) {
  std::string fields(12, '\0');
  Write(fields, 0, 4, crc);
  Write(fields, 4, 4, compressed);
  Write(fields, 8, 4, uncompressed);
  return fields;
}

bool XlsxPackage::Tail(std::uint64_t sheetEnd, std::uint32_t crc, std::uint64_t compressed,
                       std::uint64_t uncompressed, std::string& tail) const {
  tail.clear();
  std::string directory;
  for (std::size_t index = 0; index < m_entries.size(); ++index) {
    std::string central = m_entries[index].central;
    std::uint64_t offset = 0;  // the sheet's entry opens the file
    if (index == m_nSheet) {
      central.replace(16, 12, SizeFields(crc, compressed, uncompressed));
    } else {
      offset = sheetEnd + tail.size();
      tail += m_entries[index].local;
    }
    Write(central, 42, 4, offset);
    directory += central;
  }
  const std::uint64_t directoryOffset = sheetEnd + tail.size();
  if (compressed > kZip32Limit || uncompressed > kZip32Limit ||
      directoryOffset + directory.size() > kZip32Limit) {
    return false;
  }
  std::string end = m_endRecord;
  Write(end, 12, 4, directory.size());
  Write(end, 16, 4, directoryOffset);
  tail += directory;
  tail += end;
  return true;
}
