#pragma once
// Thrown by the import and the master loaders when a file is malformed or cannot be opened.
// Thrown by value and caught by reference, so no handler can leak it.
#include <exception>
#include <string>

class CCsvfileFormatException : public std::exception {
 public:
  CCsvfileFormatException() = default;
  CCsvfileFormatException(std::string file, int line, int kind)
      : m_nKind(kind), m_nLine(line), m_strFile(std::move(file)) {}
  const char* what() const noexcept override { return "CSV file format error"; }

  int m_nKind = 0;         // an EJobErrorCode: 1, 2, 4 or 256
  int m_nLine = 0;         // 1-based; 0 when the whole file is concerned
  std::string m_strFile;   // path (cp932)
};
