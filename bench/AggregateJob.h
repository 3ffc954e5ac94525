#pragma once
// Times an aggregation of every listed row: the job of one kind and area level (at the
// municipality level every municipality of the prefecture that has the most), its CSV files, or the aggregation of a
// --condition file with its files written to --out.
#include <memory>

#include "bench/AggregationRequest.h"
#include "aggregation/SyukeiKind.h"
#include "bench/ListJob.h"

class CSyukeiItem;

// Sets the aggregation of `kind` and `area` on `item`, every area and item chosen (at the
// municipality level those of the prefecture that has the most municipalities).
void ChooseAggregation(CSyukeiItem& item, int kind, int area);
// Runs the aggregation `store`'s item describes; false with `error` set when it left no result.
bool Aggregate(CVelmoraData& store, std::string& error);

class AggregateJob : public ListJob {
 public:
  // `kind` a SyukeiKind, `area` a SyukeiArea; with `writeCsv` the timed work is writing the
  // result's CSV files, one per area, and the aggregation runs untimed before it.
  AggregateJob(int kind, int area, bool writeCsv)
      : m_nKind(kind), m_nArea(area), m_bWriteCsv(writeCsv) {}

  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;
  void Teardown(const BenchData& data) override;

 private:
  int m_nKind;
  int m_nArea;
  bool m_bWriteCsv;
};

template <int Kind, int Area, bool WriteCsv>
class AggregateJobOf : public AggregateJob {
 public:
  AggregateJobOf() : AggregateJob(Kind, Area, WriteCsv) {}
};

// The aggregation the --condition file names, then its sort, top N and columns, and with
// --out its files under the --timestamp.
class RequestedAggregateJob : public ListJob {
 public:
  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;

 private:
  std::optional<AggregationRequest> m_request;
};
