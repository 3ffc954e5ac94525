/*
 * Classifies a data year into eras by plain comparisons and picks the dioxins record position of
 * its era.
 */
#include "datastore/helpers/year_helpers.h"

bool IsPlausibleDataYear(int year) { return year >= kFirstDataYear && year <= kLastDataYear; }

bool IsYearFrom2010(int year) { return year >= 2010; }

bool IsYearFrom2023(int year) { return year > 2022; }

bool IsDioxinSubstance(int year, int record) {
  // Tested before the 2010 era, since any year after 2022 also passes that test.
  if (IsYearFrom2023(year)) {
    return record == 166;
  }
  if (IsYearFrom2010(year)) {
    return record == 242;
  }
  return record == 178;
}
