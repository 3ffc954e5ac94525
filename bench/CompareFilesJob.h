#pragma once
// Times the files of a comparison table: the comparison of the job's kind (or --condition)
// runs once, untimed; each run binds the table models to the result as the table window does
// and writes the table as a CSV file and as an xlsx workbook (the regional kind: one of each
// per region) into --out DIR, or into the scratch folder, which is emptied afterwards. The
// rows (regional: substances per region) are the condition's "top N", else all of them.
#include "bench/CompareJob.h"

class CompareFilesJob : public CompareJob {
 public:
  CompareFilesJob(int kind, int area) : CompareJob(kind, area) {}

  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;
  void Teardown(const BenchData& data) override;

 private:
  bool m_bCompared = false;
};

// One kind and area level, for the job table.
template <int Kind, int Area>
class CompareFilesJobOf : public CompareFilesJob {
 public:
  CompareFilesJobOf() : CompareFilesJob(Kind, Area) {}
};
