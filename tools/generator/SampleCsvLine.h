#pragma once
// One line of a comma-separated cp932 file as the program reads it: a field holding a comma
// or a double quote is quoted, with its quotes doubled; no line end (the writer adds CR LF).
#include <string>
#include <string_view>

class SampleCsvLine {
 public:
  SampleCsvLine& Add(std::string_view field);
  SampleCsvLine& Add(long long number);

  const std::string& Text() const { return text_; }

 private:
  void Separate();
  void AddQuoted(std::string_view field);

  std::string text_;
  bool empty_ = true;
};
