#include "comparison/dialog_models/HikakuSubstance.h"

#include "datastore/conditions/CSyukeiItem.h"
#include "platform/numbers.h"

namespace {

// The substance number of a record of the substance table.
constexpr int kNumberField = 0;
// Correspondence classes (CSearchItem::GetCorrespondence) whose amounts the comparison compares.
constexpr int kSameSubstance = 1;
constexpr int kComparableSubstance = 3;

}  // namespace

HikakuSubstance HikakuSubstance::At(const CSyukeiItem& condition, int record) {
  HikakuSubstance substance;
  if (record < 0 || record >= condition.m_mstChem.m_nRecords) return substance;
  substance.m_strNumber = condition.m_mstChem.CellView(kNumberField, record);
  substance.m_nYear = platform::AtoI(condition.m_strYear);
  return substance;
}

int HikakuSubstance::RecordIn(const CSyukeiItem& condition) const {
  if (m_strNumber.empty()) return -1;
  const int year = platform::AtoI(condition.m_strYear);
  // Only a counterpart whose amounts the comparison compares stands for the substance chosen.
  const int correspondence = condition.m_search.GetCorrespondence(m_nYear, year, m_strNumber);
  if (correspondence != kSameSubstance && correspondence != kComparableSubstance) return -1;
  std::string number = m_strNumber;
  CSearchItem::Counterparts counterparts;
  // Across eras the first counterpart is the substance's number, as in the comparison itself.
  if (condition.m_search.ConvertNumber(m_nYear, year, number, counterparts)) {
    number = counterparts[0];
  }
  return condition.m_mstChem.Find(kNumberField, number);
}

void HikakuSubstance::PlaceOn(const CSyukeiItem& condition, int& matterIndex,
                              int& matterSwitch) const {
  if (m_strNumber.empty()) return;
  const int record = RecordIn(condition);
  if (record >= 0) {
    matterIndex = record;
  } else {
    matterIndex = 0;
    matterSwitch = 0;
  }
}
