#pragma once
// Times a list sort: reading one key per list entry from the basic files, sorting and
// writing the list back.
#include "bench/ListJob.h"

class SortJob : public ListJob {
 public:
  // The facility list (`plantList`) or the row list by sort column `column`, +1 ascending or
  // -1 descending.
  SortJob(bool plantList, int column, int direction)
      : m_bPlantList(plantList), m_nColumn(column), m_nDirection(direction) {}

  bool Run(const BenchData& data, std::string& error) override;

 protected:
  void Prepare(CVelmoraData& store) override;

 private:
  bool m_bPlantList;
  int m_nColumn;
  int m_nDirection;
};

// One list, column and direction, for the job table.
template <bool PlantList, int Column, int Direction>
class SortJobOf : public SortJob {
 public:
  SortJobOf() : SortJob(PlantList, Column, Direction) {}
};
