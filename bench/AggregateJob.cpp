/*
 * Benchmark jobs that aggregate the listed rows and may write the result's CSV files. AggregateJob
 * sets its kind and area in Setup. When it writes CSV it also aggregates in Setup, so Run times
 * only the writing; otherwise Run times the aggregation. RequestedAggregateJob applies the
 * --condition file in Setup. In Run it aggregates, applies the request to the result and writes
 * files only when an output folder is given.
 */
#include "bench/AggregateJob.h"

#include <algorithm>
#include <map>

#include "aggregation/CTotalDataSyukei.h"
#include "aggregation/aggregation_jobs.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"

namespace {

std::filesystem::path Output(const BenchData& data) { return data.scratch / "aggregation"; }

bool WriteFiles(const CTotalDataSyukei& result, const std::filesystem::path& folder,
                const std::string& timeStamp, std::string& error) {
  std::filesystem::create_directories(folder);
  std::filesystem::path failed;
  if (!result.WriteFiles(folder, timeStamp, failed)) {
    error = "cannot write " + failed.string();
    return false;
  }
  return true;
}

}  // namespace

void ChooseAggregation(CSyukeiItem& item, int kind, int area) {
  item.m_nKind = kind;
  item.m_nArea = area;
  // Clears all four selections so earlier choices do not carry into the job. Empty prefecture and
  // item selections then mean all of them.
  for (CSearchTypeMaster* master :
       {&item.m_mstPref, &item.m_mstCity, &item.m_mstIndustry, &item.m_mstChem}) {
    master->ClearSelection();
  }
  // Municipalities are chosen within one prefecture: the bench takes every municipality of
  // the prefecture that has the most.
  if (area == AREA_CITY) {
    std::map<std::string, int> counts;
    for (int record = 0; record < item.m_mstCity.m_nRecords; ++record) {
      // Municipalities are grouped by the first two characters of their code column.
      ++counts[std::string(item.m_mstCity.CellView(0, record).substr(0, 2))];
    }
    // std::max_element returns the first largest and std::map iterates in key order, so a tie goes
    // to the smallest key.
    const auto largest = std::max_element(
        counts.begin(), counts.end(),
        [](const auto& a, const auto& b) { return a.second < b.second; });
    for (int record = 0; record < item.m_mstCity.m_nRecords; ++record) {
      // With no municipality records, counts is empty, largest is end and nothing is selected.
      if (largest != counts.end() && item.m_mstCity.CellView(0, record).substr(0, 2) == largest->first) {
        item.m_mstCity.SetSelected(record, 1);
      }
    }
  }
}

bool Aggregate(CVelmoraData& store, std::string& error) {
  if (!ListJob::Finish(store, StartAggregate(store), error)) {
    return false;
  }
  if (GetAggregateResult(store) == nullptr) {
    error = "the job left no result";
    return false;
  }
  return true;
}

bool AggregateJob::Setup(const BenchData& data, std::string& error) {
  if (!ListJob::Setup(data, error)) {
    return false;
  }
  ChooseAggregation(Store().GetSyukeiItem(), m_nKind, m_nArea);
  // With CSV writing, the aggregation runs here untimed and Run only writes.
  return !m_bWriteCsv || Aggregate(Store(), error);
}

bool AggregateJob::Run(const BenchData& data, std::string& error) {
  if (!m_bWriteCsv) {
    return Aggregate(Store(), error);
  }
  // Dereferences the result without a check, relying on the aggregation Setup ran.
  return WriteFiles(*GetAggregateResult(Store()), Output(data), GetTimeStamp(), error);
}

void AggregateJob::Teardown(const BenchData& data) {
  std::error_code ignored;
  std::filesystem::remove_all(Output(data), ignored);
}

bool RequestedAggregateJob::Setup(const BenchData& data, std::string& error) {
  if (data.condition.empty()) {
    error = "the job aggregate needs --condition FILE";
    return false;
  }
  if (!m_request) {
    // The request is read once and kept for later setups of the same job.
    m_request = AggregationRequest::Read(data.condition, error);
    if (!m_request) {
      return false;
    }
  }
  return ListJob::Setup(data, error) && m_request->ApplyTo(Store().GetSyukeiItem(), error);
}

bool RequestedAggregateJob::Run(const BenchData& data, std::string& error) {
  if (!Aggregate(Store(), error)) {
    return false;
  }
  CTotalDataSyukei& result = *GetAggregateResult(Store());
  m_request->ApplyTo(result);
  // An empty --out skips writing. Without --timestamp the current time stamp is used.
  return data.out.empty() ||
         WriteFiles(result, data.out, data.timeStamp.empty() ? GetTimeStamp() : data.timeStamp,
                    error);
}
