#pragma once
// Times a new search (新規検索) over every joined row with one of two sets of conditions:
// facility conditions only (each facility's main-sheet line is tested once), or substance
// conditions (every row's attachment line is read).
#include "bench/ListJob.h"

class SearchJob : public ListJob {
 public:
  explicit SearchJob(bool substanceConditions) : m_bSubstanceConditions(substanceConditions) {}

  bool Run(const BenchData& data, std::string& error) override;

 protected:
  void Prepare(CVelmoraData& store) override;

 private:
  bool m_bSubstanceConditions;
};

template <bool SubstanceConditions>
class SearchJobOf : public SearchJob {
 public:
  SearchJobOf() : SearchJob(SubstanceConditions) {}
};
