#pragma once
// The conditions of a CSearchItem as they stood at one moment: the selections of the six list
// conditions, the seven text lists and the employee bounds. The search dialog keeps one so
// that a condition file loaded in it can be taken back when the dialog is cancelled.
#include <array>
#include <string>
#include <vector>

#include "datastore/conditions/search_condition_fields.h"

class CSearchConditionSnapshot {
 public:
  explicit CSearchConditionSnapshot(const CSearchItem& item);

  // Puts the conditions back into `item` (the item they were taken from).
  void Restore(CSearchItem& item) const;

 private:
  std::array<std::vector<int>, kSearchListCount> m_selections;
  std::array<std::vector<std::string>, kSearchTextListCount> m_texts;
  int m_nEmployeeMin = -1;
  int m_nEmployeeMax = -1;
};
