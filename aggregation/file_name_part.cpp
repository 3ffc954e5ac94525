/*
 * Turns every slash of a file-name part into an underscore.
 */
#include "aggregation/file_name_part.h"

#include <algorithm>

std::string FileNameSafe(std::string text) {
  std::replace(text.begin(), text.end(), '/', '_');
  return text;
}
