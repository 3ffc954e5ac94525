#pragma once
// The range filter of an increase/decrease comparison: keeps the substances whose change from
// the base (year column 1) to the target (year column 0) in one medium lies in the asked range,
// in percent or as a difference, and replaces the store's comparison result by one that holds
// only them and the rows that still have items.
class CVelmoraData;

// No bound: a bound of this value is not tested.
inline constexpr int kNoRangeBound = 2147483647;

// Runs on the store whose comparison result it filters, on its job thread. `medium` is a
// MediumKind (any other value leaves the result as it is); `mode` 0 compares the change in
// percent of the base amount, any other value the difference. Dioxin amounts (mg-TEQ) are
// compared in kilograms. Throws std::bad_alloc with the old result left in place.
void FilterIncsRange(CVelmoraData& store, int lower, int upper, int medium, int mode);
