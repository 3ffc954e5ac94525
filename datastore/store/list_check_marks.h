#pragma once
// Check marks that the main frame carries between a page's two lists, so that both keep one
// check state per facility. Each is one pass over the lists, whatever their sizes.
// Toolkit-free.
#include <vector>

class CVelmoraData;

// "選択範囲にチェックを入れる" / "選択範囲のチェックを外す": lines `selectedLines` of the
// shown list (`viewMode`, EViewMode) get `checked`, and so does every line of the other list
// that belongs to one of their facilities (the same main-sheet record).
void SetChecksOfSelection(CVelmoraData& store, int viewMode,
                          const std::vector<int>& selectedLines, int checked);

// Before an export or a notification-form print: while the facility list is shown and not
// empty, every row-list line takes the check of its facility's line. Rows of facilities that
// the facility list does not show keep their marks.
void CarryPlantChecksToRows(CVelmoraData& store, int viewMode);
