#pragma once
// Times the notification-form print of a whole data set as far as it runs without a printer:
// the preparation of every facility's form (marks, print groups, page count) and the drawing
// of page 1 of the first 100 forms on the recording drawing context.
#include "bench/ListJob.h"

class FormsPrintJob : public ListJob {
 public:
  bool Run(const BenchData& data, std::string& error) override;

 protected:
  // Every row of the list checked.
  void Prepare(CVelmoraData& store) override;
};
