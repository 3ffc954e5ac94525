#pragma once
// What the band of the comparison result window shows for a condition: the sort panel of its
// table, the key each of that panel's columns asks the result to sort by, the window's title
// and what its output dialog announces.
// Toolkit-free.
#include <string>

#include "aggregation/dialog_models/ResultOutputRequest.h"

class CSyukeiItem;

// The HikakuSortPanelKind of the table the condition asks for.
int ChooseHikakuSortPanel(const CSyukeiItem& condition);

// The key the result sorts by for column `panelKey` of the condition's panel: for the facility
// tables a HikakuSortKey of CTotalDataHikaku::SortRows, for the regional table a
// HikakuItemSortKey of SortItems. The one-substance panel lists the company and facility
// before the two offices, and its media are the amounts of year column 0; the panel of one
// medium sorts its 排出量 by that medium. A key no column has is passed on unchanged.
int HikakuPanelSortKey(const CSyukeiItem& condition, int panelKey);

// "経年比較" or, for an increase/decrease comparison, "増減比較".
std::string HikakuWindowTitle(const CSyukeiItem& condition);

// What the output dialog announces for a result of `rowCount` rows: a facility comparison is
// one file; a regional one is one file for the whole country, else one per region.
ResultOutputRequest HikakuOutputRequest(const CSyukeiItem& condition, int rowCount);

// The caption of the regional panel's first column.
inline constexpr const char* kPairSortPanelCaption = "第一種指定化学物質";
