#pragma once
// The file export of a data set as a job of its store, and the marking of the records that
// an export, a notification-form print or a comparison takes.
//
// The interface thread calls PrepareOutput with the request the export dialog filled, may
// read the stored counts back (GetOutputSettings), then calls StartOutput and polls the job.
// The job writes the basic files (本紙, 別紙, 他業種) with the marked records' lines as they
// stand, or the merged or the statistics file, as cp932 text or as xlsx. Its files are closed
// before it reports JOB_DONE; after a failure (JOB_ERROR, code 0 with the failed file's path,
// or JOBERR_MEMORY) or a cancel (JOB_IDLE) none of the files it wrote is left.
#include "datastore/store/COutputSettings.h"
#include "datastore/store/CVelmoraData.h"

// Clears the job error, stores a copy of the request and marks the records to write.
void PrepareOutput(CVelmoraData& store, const COutputSettings& request);

// Marks the records that the stored request's selection takes (ROW_HIT, PLANTIDX_SELECTED,
// MATTERIDX_SELECTED, INDUSTRYIDX_SELECTED) from the check marks of the row list, and stores
// their counts in the request. Every earlier mark and search hit is cleared first.
void MarkSelectedRecords(CVelmoraData& store);

// Marks every row of the row list, checked or not, as MarkSelectedRecords marks the checked
// ones, and stores the counts; then each listed row that `keep` refuses (asked as
// CVelmoraData::MarkListedRows asks) loses its ROW_HIT again: the rows a comparison reads keep
// it. The marks stay until the next marking; an export or print marks again from the check
// marks.
void SelectListedRows(CVelmoraData& store, const CVelmoraData::ListedRowFilter& keep);

// Starts the export of the stored request; false when the store cannot start a job.
bool StartOutput(CVelmoraData& store);
