#pragma once
// Times one paint of the visible part of the aggregation table by substance over every
// municipality of the country, as the result window paints while it is scrolled: the
// aggregation and the table's canvas are made untimed, each run draws a window of 1600 x 1000
// pixels on the recording drawing context, one screen further down the canvas than the last.
#include <memory>

#include "aggregation/SyukeiTableCanvas.h"
#include "bench/ListJob.h"

class TablePaintJob : public ListJob {
 public:
  bool Setup(const BenchData& data, std::string& error) override;
  bool Run(const BenchData& data, std::string& error) override;

 private:
  std::unique_ptr<SyukeiTableCanvas> m_canvas;
};
