#pragma once
// What each column of the two lists sorts by: where its key comes from and how keys compare.
// Sort columns count the list's columns from 0 after the check-box column.
#include <string>

#include "datastore/store/CMatterAmountCache.h"

class CSearchItem;
class CVelmoraData;

enum ESortKeySource {
  SORTKEY_NONE,         // 整理番号: the reference and attachment numbers alone
  SORTKEY_PLANT,        // a main-sheet field of the row's facility
  SORTKEY_NOTICE_CODE,  // a minister's name as its code in the notice table ("99999" unknown)
  SORTKEY_SUBMIT_CODE,  // an office's name as its code in the submission table
  SORTKEY_ADDRESS,      // prefecture code, municipality code and the town field
  SORTKEY_MATTER,       // an attachment field of the row's substance line
  SORTKEY_OFFSITE,      // the off-site transfer, column 14 or 15 by the line's layout
};

enum ESortComparator {
  SORTCMP_KEY,      // reference number, then attachment number
  SORTCMP_STRING,   // bytes of the key texts (cp932 code order)
  SORTCMP_INTEGER,  // leading integer of the key texts
  SORTCMP_NUMBER,   // leading decimal number of the key texts
};

struct CSortColumn {
  ESortKeySource source = SORTKEY_NONE;
  int column = -1;  // field of the main sheet or attachment in the data's layout
  ESortComparator comparator = SORTCMP_KEY;
};

// The key of sort column `sortColumn` of the facility list (`plantList`) or the row list for
// data of the 23-column main sheet (`newFormat`) or the 22-column one. False when the column
// sorts nothing: outside the list, or 法人番号 of data up to 2022.
bool FindSortColumn(bool plantList, int sortColumn, bool newFormat, CSortColumn& out);

// The amount column `column` sorts by; false for a column that is no amount.
bool FindSortAmount(const CSortColumn& column, EMatterAmount& amount);

// The key text of `column` for the facility record `plantRecord` and substance record
// `matterRecord`, each field read into a 1024-byte buffer as the list reads it. Reads as a
// running job's threads do, without the store's lock.
void ReadSortKey(const CVelmoraData& store, const CSearchItem& codes, const CSortColumn& column,
                 int plantRecord, int matterRecord, std::string& key);
