#pragma once
// The saved search-condition file of the search dialog: a cp932 text file with CR LF line
// ends and one byte 0x1A at its end. After the header line and the data year it holds a label
// line and a value line for each list condition (one "1" or "0" per record of the code table)
// and for each text field (the text as typed). It is read back only for the same data year.
#include <filesystem>

#include "datastore/conditions/search_condition_fields.h"

class CSearchConditionFile {
 public:
  enum EReadResult {
    READ_DONE = 0,
    READ_NOT_CONDITION_FILE = 1,  // the header line is missing or differs
    READ_OTHER_YEAR = 2,          // a condition file of another data year
    READ_MALFORMED_LISTS = 3,     // a label or line of the list conditions is wrong or missing
    READ_MALFORMED_TEXTS = 4,     // a label or line of the text fields is wrong or missing
    READ_FAILED = 5,              // the file could not be read
  };

  // Writes the conditions: the selections of `item`'s six list tables and the texts of the
  // edit fields. False when the file could not be written completely; nothing is left then.
  static bool Write(const std::filesystem::path& path, const CSearchItem& item,
                    const SearchTexts& texts);

  // Reads a file written for `item`'s data year. Each list table's selection is replaced as
  // soon as its line is read (a record past the end of the line counts as "0", characters past
  // the table's records are ignored); the texts go to `texts` only when the whole file was
  // read. After a failure the tables read before keep their new selections.
  static EReadResult Read(const std::filesystem::path& path, CSearchItem& item,
                          SearchTexts& texts);
};
