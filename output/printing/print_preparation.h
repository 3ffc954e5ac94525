#pragma once
// What a notification-form or list print of a data set will print and how many pages it
// takes, worked out before the preview opens. The answer lies in the store: its request
// record (COutputSettings, with the page count) and, for the forms, one print group per
// facility. The page mapping of a forms print is the store's (CVelmoraData::GetGroupOfPage).
// Toolkit-free.
#include "datastore/store/COutputSettings.h"

class CVelmoraData;

// Entries a list print puts on one page.
inline constexpr int kListEntriesPerPage = 20;

// The forms of the facilities with a checked row (request.m_nSelection: every substance of
// such a facility, or the checked substances only): marks the records, then makes one group
// per facility in reference-number order, its substances in attachment order, with the pages
// of its form; the total goes into the stored request's page count.
void PreparePlantPrint(CVelmoraData& store, const COutputSettings& request);

// The page count of the substance list (row list) and of the facility list: every entry,
// checked or not, 20 a page; 0 for an empty list.
void PrepareRowListPrint(CVelmoraData& store, const COutputSettings& request);
void PreparePlantListPrint(CVelmoraData& store, const COutputSettings& request);
