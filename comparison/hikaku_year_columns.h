#pragma once
// The order in which the comparison's tables, prints and graph show the year columns of a
// result. Toolkit-free.
#include <vector>

class CTotalDataHikaku;

// The result's year columns by data year, ascending; pages of the same year in page order,
// each with its own column.
std::vector<int> YearColumnsAscending(const CTotalDataHikaku& result);
