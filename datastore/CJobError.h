#pragma once
// The error record of a store's job: which file, which line, what went wrong.
#include <string>

enum EJobErrorCode {
  JOBERR_NONE = 0,              // also: an export failed on a file
  JOBERR_CSV_FORMAT = 1,        // malformed CSV line
  JOBERR_CSV_FIELDS = 2,        // wrong number of fields, or a substance line without facility
  JOBERR_CSV_YEARS = 4,         // several data years in one file
  JOBERR_FILE_OPEN = 256,       // file cannot be opened
  JOBERR_OUT_OF_MEMORY = 4096,
  JOBERR_CLIPBOARD = 8192,
  JOBERR_WARNING_1 = 0x1000000,  // the frame's own warnings before a job starts
  JOBERR_WARNING_2 = 0x2000000,
  JOBERR_WARNING_3 = 0x4000000,
};

struct CJobError {
  std::string m_strFile;  // path (cp932), empty for none
  int m_nLine = 0;        // 1-based, 0 for none
  int m_nCode = JOBERR_NONE;

  void Clear() { *this = CJobError(); }
};
