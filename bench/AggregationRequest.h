#pragma once
// An aggregation as the bench driver's --condition file names it, so that any aggregation
// can be run and its files written from the command line. The file is text, one
// "key: value" line each, "#" starting a comment; every key may be left out:
//
//   kind: destination | industry | substance           (destination)
//   range: nation | prefectures | municipalities       (nation)
//   prefectures: 01 13          prefecture codes; none: every prefecture
//   municipalities: 01100 01101 municipality codes; the municipality range needs some
//   industries: 0500 2000       industry codes; none: every industry
//   substances: 1 167           substance numbers of the data year; none: every substance
//   sort: 0..11                 sort key: 0 code, 1..9 the columns 1..9, 10 届出数, 11 unit
//   direction: ascending | descending                  (ascending)
//   top: N                      items per area written (industry, substance), as the result
//                               window's top-N field takes it: 0 gives one item, more than
//                               there are every item; none: all
//   columns: 0 1 5 9            output columns: 0 届出数, 1 大気, 2 水域, 3 土壌, 4 埋立,
//                               5 排出量合計, 6 下水道, 7 廃棄物, 8 移動量合計,
//                               9 排出・移動量合計; none: all ten
//   output: per-area | one-file                        (per-area)
//   format: csv | xlsx                                 (csv)
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CSyukeiItem;
class CTotalDataSyukei;

struct AggregationRequest {
  int kind = 0;  // SyukeiKind
  int area = 0;  // SyukeiArea
  std::vector<std::string> prefectures;
  std::vector<std::string> municipalities;
  std::vector<std::string> industries;
  std::vector<int> substances;
  int sortKey = 0;
  int direction = 1;
  std::optional<int> top;
  std::optional<std::vector<int>> columns;
  bool oneFile = false;
  bool excel = false;

  // Nothing (with `error` set) when the file cannot be read or holds a wrong line.
  static std::optional<AggregationRequest> Read(const std::filesystem::path& path,
                                                std::string& error);

  // Writes kind, range and the chosen codes into the condition; false (with `error` set)
  // when a code is not in the data year's table.
  bool ApplyTo(CSyukeiItem& item, std::string& error) const;
  // Sorts the result and sets its top N, columns, output and format.
  void ApplyTo(CTotalDataSyukei& result) const;
};
