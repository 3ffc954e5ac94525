#pragma once
// Comparisons of the fixture's years run by the real jobs, and table models bound to their
// rows as a table window binds them.
#include <memory>
#include <vector>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/CTotalTableHikaku.h"
#include "comparison/hikaku_jobs.h"
#include "comparison_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace comparison_test {

// Records of the fixture's tables.
inline constexpr int kHokkaido = 0;
inline constexpr int kTokyo = 1;
inline constexpr int kSubstance1 = 0;
inline constexpr int kSubstance5 = 4;

class ComparedTables {
 public:
  explicit ComparedTables(const std::vector<int>& years) : m_pages(years) {
    First().SetRegister(&m_pages.Register());
  }
  CVelmoraData& First() { return m_pages.Page(0); }
  CVelmoraData& Page(int index) { return m_pages.Page(index); }
  CSyukeiItem& Condition() { return First().GetHikakuItem(); }
  std::vector<CVelmoraData*> Stores() { return m_pages.Stores(); }
  CTotalDataHikaku& Result() {
    return *static_cast<CTotalDataHikaku*>(First().GetHikakuResult());
  }
  // Runs the comparison of `kind` on every page (the increase/decrease kind on the first two);
  // true when it ended with rows.
  bool Run(int kind) {
    Condition().m_nCompareKind = kind;
    std::vector<CVelmoraData*> pages = m_pages.Stores();
    bool started = false;
    if (kind == HIKAKU_AWAY) {
      started = StartCompareAway(First(), pages);
    } else if (kind == HIKAKU_INCS) {
      pages.resize(2);
      started = StartCompareIncs(First(), pages);
    } else {
      started = StartComparePair(First(), pages);
    }
    return started && WaitForJob(First()) == JOB_DONE && Result().GetRowCount() > 0;
  }
  // One model of type `Model` per result row, bound, sized and given the display count.
  template <typename Model>
  std::vector<std::unique_ptr<Model>> Models(int displayCount) {
    std::vector<CVelmoraData*> pages = m_pages.Stores();
    if (Condition().m_nCompareKind == HIKAKU_INCS) {
      pages.resize(2);
    }
    std::vector<std::unique_ptr<Model>> models;
    for (int row = 0; row < Result().GetRowCount(); ++row) {
      auto model = std::make_unique<Model>();
      model->SetData(pages, row);
      model->SetDisplayCount(displayCount);
      const platform::Size size = model->GetBlockSize();
      model->m_rcBlock = {0, 0, size.width, size.height};
      models.push_back(std::move(model));
    }
    return models;
  }

 private:
  ComparedPages m_pages;
};

}  // namespace comparison_test
