/*
 * Little-endian zip fields: the reader takes bytes from the highest address down so the first byte
 * ends lowest, and the writer stores the low byte first.
 */
#include "output/export/zip_fields.h"

std::uint32_t ReadZipField(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int index = size - 1; index >= 0; --index) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
  }
  return value;
}

void WriteZipField(std::string& bytes, std::size_t at, int size, std::uint64_t value) {
  for (int index = 0; index < size; ++index) {
    bytes[at + static_cast<std::size_t>(index)] = static_cast<char>(value >> (8 * index) & 0xFF);
  }
}
