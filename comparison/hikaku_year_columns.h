#pragma once
// The order in which the comparison's tables, prints and graph show the year columns of a
// result. Toolkit-free.
#include <array>
#include <vector>

class CTotalDataHikaku;

// The year columns given the data year of each, in column order, by data year ascending;
// columns of the same year in column order, each kept apart.
std::vector<int> YearColumnsAscending(const std::vector<int>& columnYears);
// The same for the year columns of `result`.
std::vector<int> YearColumnsAscending(const CTotalDataHikaku& result);

// The year slots of a comparison table or of the year-trend graph: at most five compared
// years.
struct HikakuYearSlots {
  static constexpr int kSlots = 5;
  // The entry of a slot that no compared year fills.
  static constexpr int kNoYear = 9999;

  std::array<int, kSlots> dataYear;       // the years in column order
  std::array<int, kSlots> displayYear;    // the years ascending
  std::array<int, kSlots> displayColumn;  // the column shown in each slot; -1 beyond
};

// The slots of `columnYears` (the data year of each column, in column order); years beyond
// the slots are left out.
HikakuYearSlots YearSlotsAscending(const std::vector<int>& columnYears);
