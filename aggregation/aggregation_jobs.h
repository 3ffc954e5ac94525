#pragma once
// The aggregation as a job of a data set's store.
//
// The interface thread fills the store's aggregation condition (CVelmoraData::GetSyukeiItem:
// m_nKind, m_nArea and the selections of its four code tables), calls StartAggregate and
// polls the job. The job walks every entry of the row list (checked or not), adds each row's
// amounts into the cells of its area and item and totals them; it ends JOB_DONE with the
// result complete, JOB_IDLE when cancelled, JOB_ERROR (JOBERR_MEMORY) when memory ran out.
// The result stays in the store until the next aggregation replaces it.
class CVelmoraData;
class CTotalDataSyukei;

// Replaces the store's aggregation result by an empty one of the condition's kind, which keeps
// the search conditions of the listed rows, and starts the job; false (nothing changed) while
// another job of the store runs or when no thread can be started. A kind or area level
// without a worker ends the job in JOB_ERROR.
bool StartAggregate(CVelmoraData& store);

// The store's aggregation result, nullptr when there is none. Read it only after the job
// has ended.
CTotalDataSyukei* GetAggregateResult(CVelmoraData& store);
