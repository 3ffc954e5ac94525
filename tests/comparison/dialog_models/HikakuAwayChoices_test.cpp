// The remembered multi-year comparison choices as they reach the comparison condition,
// including the substance choice of the regional mode.
#include "comparison/dialog_models/HikakuAwayChoices.h"

#include <gtest/gtest.h>

#include "datastore/conditions/CSyukeiItem.h"

namespace {

// With the switches on, the pair substance becomes m_mstChem.m_nRecords (515 here). The away
// substance and destination take their list indexes, 12 and 4.
TEST(HikakuAwayChoicesTest, SwitchedOnChoicesReachTheCondition) {
  CSyukeiItem condition;
  condition.m_mstChem.m_nRecords = 515;
  HikakuAwayChoices choices;
  choices.m_bMatter = 1;
  choices.m_bAwayMatter = 1;
  choices.m_nMatterIndex = 12;
  choices.m_bExhaust = 1;
  choices.m_nExhaustIndex = 4;
  choices.WriteInto(condition);
  EXPECT_EQ(condition.m_nPairMatter, 515);
  EXPECT_EQ(condition.m_nAwayMatter, 12);
  EXPECT_EQ(condition.m_nAwayExhaust, 4);
}

// With every switch off, all three fields become -1. This ignores both the earlier condition
// values and the indexes 12 and 4 still held in the choices.
TEST(HikakuAwayChoicesTest, SwitchedOffChoicesMeanAll) {
  CSyukeiItem condition;
  condition.m_mstChem.m_nRecords = 515;
  condition.m_nPairMatter = 515;
  condition.m_nAwayMatter = 3;
  condition.m_nAwayExhaust = 2;
  HikakuAwayChoices choices;
  choices.m_nMatterIndex = 12;
  choices.m_nExhaustIndex = 4;
  choices.WriteInto(condition);
  EXPECT_EQ(condition.m_nPairMatter, -1);
  EXPECT_EQ(condition.m_nAwayMatter, -1);
  EXPECT_EQ(condition.m_nAwayExhaust, -1);
}

}  // namespace
