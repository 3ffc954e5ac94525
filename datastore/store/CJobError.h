#pragma once
// The error record of a store's job: which file, which line, what went wrong.
#include <string>

enum EJobErrorCode {
  JOBERR_NONE = 0,              // also: an export failed on a file
  JOBERR_CSV_FORMAT = 1,        // malformed CSV line
  JOBERR_CSV_FIELDS = 2,        // wrong number of fields, or a substance line without facility
  JOBERR_CSV_YEARS = 4,         // several data years in one file
  JOBERR_FILE_OPEN = 256,       // file cannot be opened
  JOBERR_MEMORY = 4096,         // out of memory (std::bad_alloc)
  JOBERR_CLIPBOARD = 8192,
  JOBERR_HIKAKU_CONDITION = 16384,  // a comparison asked for a kind no worker does
  JOBERR_UNEXPECTED = 0x8000000,  // the job failed for a reason it could not name
  // The frame's own warnings before a job starts.
  JOBERR_NO_CHECKED = 0x1000000,     // no record is checked
  JOBERR_TOO_MANY_ROWS = 0x2000000,  // an export would write 65536 rows or more
  JOBERR_NO_LIST = 0x4000000,        // no list is shown
};

struct CJobError {
  std::string m_strFile;  // path (cp932), empty for none
  int m_nLine = 0;        // 1-based, 0 for none
  int m_nCode = JOBERR_NONE;

  void Clear() { *this = CJobError(); }
};
