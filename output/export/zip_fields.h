#pragma once
// The little-endian fields of a zip file's headers, read from and written into its bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The `size`-byte field at `at`.
std::uint32_t ReadZipField(std::string_view bytes, std::size_t at, int size);
// Writes the low `size` bytes of `value` over the field at `at`.
void WriteZipField(std::string& bytes, std::size_t at, int size, std::uint64_t value);
