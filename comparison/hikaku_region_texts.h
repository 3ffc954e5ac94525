#pragma once
// The texts of the regional multi-year comparison that its table, print and files share: the
// title by area level and the name of a result row's region. Toolkit-free.
#include <string>

class CSyukeiItem;

// "全国(全データ) ", "都道府県別 " or "市区町村別 " by the area level (SyukeiArea; nothing for
// another value) followed by "排出先別 排出量 経年比較".
std::string PairTitle(int area);

// "全国(全データ)" for the whole country, else field 1 of the region's record in the
// condition's prefecture or municipality table (empty when there is none).
std::string RegionName(const CSyukeiItem& condition, int record);
