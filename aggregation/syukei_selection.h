#pragma once
// Which records of the condition's code tables an aggregation takes as its areas and items.
#include <vector>

class CSyukeiItem;
class CSearchTypeMaster;

// The areas of the condition's level, as records of its table in record order: the chosen
// prefectures (all of them when none is chosen), the chosen municipalities (none when none
// is chosen), or the single whole country, -1.
std::vector<int> SelectedAreaRecords(const CSyukeiItem& item);

// The chosen records of an item table in record order, or all of them when none is chosen.
std::vector<int> SelectedItemRecords(const CSearchTypeMaster& master);
