#pragma once
// The comparison jobs of a store. The interface thread writes the kind and the choices into the
// comparison condition of the current page's store (CVelmoraData::GetHikakuItem), lends it the
// facility register (SetRegister) and calls a starter with the compared pages' stores, the
// current page first (for the increase/decrease comparison: the target, then the base). The
// starter replaces the comparison result, keeps the page list and starts the worker; it
// returns false, changing nothing, while the store runs a job.
//
// The job ends JOB_DONE (a result without rows: nothing was found), JOB_ERROR (out of memory,
// or JOBERR_HIKAKU_CONDITION for a condition no worker does) or, cancelled, JOB_IDLE with the
// cancel request cleared. Every compared page's rows are marked for the comparison
// (SelectListedRows) and stay so until the page's next marking.
#include <vector>

class CTotalDataHikaku;
class CVelmoraData;

// Facility multi-year comparison (HIKAKU_AWAY): all substances of the facilities, or the
// condition's m_nAwayMatter.
bool StartCompareAway(CVelmoraData& store, std::vector<CVelmoraData*> pages);
// Increase/decrease comparison (HIKAKU_INCS) of exactly two pages, followed by the range filter
// when the condition's m_bRange is set.
bool StartCompareIncs(CVelmoraData& store, std::vector<CVelmoraData*> pages);
// Regional multi-year comparison (HIKAKU_PAIR) by the condition's m_nArea. Every compared page
// gets a new empty result; only the store's own is filled.
bool StartComparePair(CVelmoraData& store, std::vector<CVelmoraData*> pages);

// The store's comparison result; nullptr before its first comparison.
CTotalDataHikaku* GetCompareResult(CVelmoraData& store);
