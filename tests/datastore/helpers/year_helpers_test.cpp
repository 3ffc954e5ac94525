/*
 * Checks the 2010 and 2023 year thresholds and which substance record IsDioxinSubstance accepts
 * per year: 178 before 2010, 242 from 2010 to 2022, and 166 from 2023.
 */
#include "datastore/helpers/year_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(YearHelpers, TellTheDataYearErasApart) {
  EXPECT_FALSE(IsYearFrom2010(2009));
  EXPECT_TRUE(IsYearFrom2010(2010));
  EXPECT_FALSE(IsYearFrom2023(2022));
  EXPECT_TRUE(IsYearFrom2023(2023));

  const struct {
    int year;
    int record;
    bool dioxins;
  } cases[] = {
      {2015, 242, true}, {2015, 178, false}, {2005, 178, true}, {2009, 242, false},
      {2010, 242, true}, {2022, 242, true},  {2023, 166, true}, {2023, 242, false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(IsDioxinSubstance(test.year, test.record), test.dioxins)
        << test.year << " record " << test.record;
  }
}

}  // namespace
