#pragma once
// Times a comparison: the pages (--page or --years) are imported once, untimed, and kept for
// every run; each run starts the comparison of the condition (--condition, else the job's kind
// with the defaults of bench/BenchCondition.h) on the first page, waits for it and sorts the
// result when the condition asks for it.
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchCondition.h"
#include "bench/BenchJob.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/store/CVelmoraData.h"

class CompareJob : public BenchJob {
 public:
  CompareJob(int kind, int area) : m_nKind(kind), m_nArea(area) {}

  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;

 protected:
  bool LoadPages(const BenchData& data, std::string& error);

  int m_nKind;
  int m_nArea;
  BenchCondition m_condition;
  std::vector<std::unique_ptr<CVelmoraData>> m_pages;
  CSearchTypeMaster m_register;
};

// One kind and area level, for the job table.
template <int Kind, int Area>
class CompareJobOf : public CompareJob {
 public:
  CompareJobOf() : CompareJob(Kind, Area) {}
};
