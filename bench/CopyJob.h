#pragma once
// Times the clipboard copy of every line of a list (all highlighted): building the
// TAB-separated text the interface thread then puts on the clipboard.
#include "bench/ListJob.h"

class CopyJob : public ListJob {
 public:
  explicit CopyJob(bool plantList) : m_bPlantList(plantList) {}

  bool Run(const BenchData& data, std::string& error) override;
  // The text the run took, written once into a file of the scratch folder.
  bool TimeWriting(const BenchData& data, OutputWrite& write) override;
  void Teardown(const BenchData& data) override;

 protected:
  void Prepare(CVelmoraData& store) override;

 private:
  bool m_bPlantList;
  std::string m_text;  // the last run's text
};

template <bool PlantList>
class CopyJobOf : public CopyJob {
 public:
  CopyJobOf() : CopyJob(PlantList) {}
};
