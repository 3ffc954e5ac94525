#pragma once
// The comparison condition of the bench's comparison jobs, read from the --condition file.
// One setting per line, a key and its values separated by blanks; "#" starts a comment.
//
//   kind away|incs|pair       the comparison (the job's own kind when absent)
//   area nation|prefecture|city
//                             regional comparison: the regions (the job's own when absent)
//   prefecture 13             facility kinds: the prefecture of the facilities; by
//                             municipality: the prefecture of the municipalities
//   prefectures 01 13         by prefecture: the chosen prefectures (none: all)
//   municipalities 13101 13104
//                             by municipality: the chosen municipalities (none: all of the
//                             prefecture)
//   facilities E13... E13...  facility kinds: the chosen facilities' reference numbers
//   substance 80 ...          facility kinds: one substance by number; regional: the chosen
//                             substances
//   range percent|kg LOW HIGH increase/decrease: the range, "-" for an open bound
//   medium 0                  increase/decrease: the medium of the range (MediumKind, 0
//                             when absent); facility multi-year with one substance: the
//                             medium compared ("排出先を指定"; every medium when absent)
//   sort KEY DIRECTION        afterwards: rows (facility kinds) or items (regional) by the
//                             result's sort key, 1 ascending or -1 descending
//   top N                     the rows (regional: items) a table shows, as its top-N field
//                             takes the number: 0 or less shows one, more than there are all
//   output per-area|one-file  the regional table's files: one per region (when absent) or one
//
// Without a file, a facility comparison takes the prefecture 13 and all its facilities and
// substances, a regional one by municipality all municipalities of prefecture 13.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CSyukeiItem;

struct BenchCondition {
  int kind = -1;  // HikakuKind; -1: the job's
  int area = -1;  // SyukeiArea; -1: the job's
  std::string prefecture = "13";
  std::vector<std::string> prefectures;
  std::vector<std::string> municipalities;
  std::vector<std::string> facilities;
  std::vector<std::string> substances;
  int rangeUnit = -1;  // -1: no range
  int rangeMin = 2147483647;
  int rangeMax = 2147483647;
  std::optional<int> medium;
  int sortKey = -1;  // -1: no sort
  int sortDirection = 1;
  std::optional<int> top;  // none: all
  bool oneFile = false;

  // False with `error` set when the file cannot be read or holds an unknown setting.
  bool Read(const std::filesystem::path& path, std::string& error);
  // Writes the condition into the comparison condition of the page compared on, whose code
  // tables turn codes and numbers into records. False with `error` set for a code or number
  // the tables do not have.
  bool Apply(CSyukeiItem& condition, std::string& error) const;
};
