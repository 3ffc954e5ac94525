/*
 * Builds one CSV line field by field, with a comma before each field but the first, and quotes any
 * field that holds a comma or a double quote.
 */
#include "tools/generator/SampleCsvLine.h"

#include "platform/cp932.h"

void SampleCsvLine::Separate() {
  if (!empty_) {
    text_ += ',';
  }
  empty_ = false;
}

SampleCsvLine& SampleCsvLine::Add(std::string_view field) {
  if (platform::FindCharacter(field, ',') != std::string_view::npos ||
      platform::FindCharacter(field, '"') != std::string_view::npos) {
    AddQuoted(field);
    return *this;
  }
  Separate();
  text_ += field;
  return *this;
}

SampleCsvLine& SampleCsvLine::Add(long long number) {
  Separate();
  text_ += std::to_string(number);
  return *this;
}

void SampleCsvLine::AddQuoted(std::string_view field) {
  Separate();
  text_ += '"';
  for (char byte : field) {
    // Doubling the quote turns a"b into "a""b".
    if (byte == '"') {
      text_ += '"';
    }
    text_ += byte;
  }
  text_ += '"';
}
