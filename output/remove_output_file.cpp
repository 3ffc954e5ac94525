/*
 * Deletes an export's output file, but only when it is a regular file.
 */
#include "output/remove_output_file.h"

#include <system_error>

void RemoveOutputFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    std::filesystem::remove(path, error);
  }
}
