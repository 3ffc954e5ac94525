#pragma once
// Times one paint of the visible part of the facility multi-year comparison table, as the
// result window paints while it is scrolled: the comparison (--condition or the defaults) and
// the table's canvas are made untimed, each run draws a window of 1600 x 1000 pixels on the
// recording drawing context, one screen further down the canvas than the last.
#include <memory>

#include "aggregation/SyukeiKind.h"
#include "bench/CompareJob.h"
#include "comparison/HikakuTableSet.h"
#include "comparison/hikaku_kinds.h"

class ComparePaintJob : public CompareJob {
 public:
  ComparePaintJob() : CompareJob(HIKAKU_AWAY, AREA_NATION) {}

  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;

 private:
  std::unique_ptr<HikakuTableSet> m_table;
};
