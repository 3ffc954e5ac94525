/*
 * Orders year columns by data year. The vector overload sorts column indices with a stable sort,
 * the result overload reads each column's year first, and YearSlotsAscending fits at most five
 * columns into fixed slots, filling the rest with kNoYear and -1.
 */
#include "comparison/hikaku_year_columns.h"

#include <algorithm>
#include <numeric>

#include "comparison/CTotalDataHikaku.h"

std::vector<int> YearColumnsAscending(const std::vector<int>& columnYears) {
  std::vector<int> columns(columnYears.size());
  // Indices 0..n-1 are sorted by their year, and the stable sort keeps same-year columns in column
  // order. For years {2020, 2018, 2020} the result is {1, 0, 2}.
  std::iota(columns.begin(), columns.end(), 0);
  std::stable_sort(columns.begin(), columns.end(), [&columnYears](int left, int right) {
    return columnYears[static_cast<std::size_t>(left)] <
           columnYears[static_cast<std::size_t>(right)];
  });
  return columns;
}

std::vector<int> YearColumnsAscending(const CTotalDataHikaku& result) {
  // A negative column count gives an empty vector instead of a huge size.
  std::vector<int> years(static_cast<std::size_t>(std::max(0, result.GetYearColumns())));
  for (std::size_t column = 0; column < years.size(); ++column) {
    years[column] = result.GetColumnYear(static_cast<int>(column));
  }
  return YearColumnsAscending(years);
}

HikakuYearSlots YearSlotsAscending(const std::vector<int>& columnYears) {
  HikakuYearSlots slots;
  slots.dataYear.fill(HikakuYearSlots::kNoYear);
  slots.displayYear.fill(HikakuYearSlots::kNoYear);
  slots.displayColumn.fill(-1);
  const std::size_t count =
      std::min(columnYears.size(), static_cast<std::size_t>(HikakuYearSlots::kSlots));
  const std::vector<int> years(columnYears.begin(),
                               columnYears.begin() + static_cast<std::ptrdiff_t>(count));
  std::copy(years.begin(), years.end(), slots.dataYear.begin());
  const std::vector<int> columns = YearColumnsAscending(years);
  for (std::size_t slot = 0; slot < columns.size(); ++slot) {
    slots.displayColumn[slot] = columns[slot];
    // Each slot takes the year of the column shown in it. For years {2021, 2019}, displayColumn is
    // {1, 0, -1, -1, -1} and displayYear is {2019, 2021, 9999, 9999, 9999}.
    slots.displayYear[slot] = years[static_cast<std::size_t>(columns[slot])];
  }
  return slots;
}
