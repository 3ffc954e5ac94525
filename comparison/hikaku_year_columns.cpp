#include "comparison/hikaku_year_columns.h"

#include <algorithm>
#include <numeric>

#include "comparison/CTotalDataHikaku.h"

std::vector<int> YearColumnsAscending(const CTotalDataHikaku& result) {
  std::vector<int> columns(static_cast<std::size_t>(std::max(0, result.GetYearColumns())));
  std::iota(columns.begin(), columns.end(), 0);
  std::stable_sort(columns.begin(), columns.end(), [&result](int left, int right) {
    return result.GetColumnYear(left) < result.GetColumnYear(right);
  });
  return columns;
}
