#pragma once
// The eight amounts of one substance of a comparison row in one year column: the six media
// (MediumKind) and the release and transfer totals, in the unit of the lines they came from
// (kilograms, or mg-TEQ for dioxins).
#include <array>

#include "comparison/hikaku_kinds.h"

struct CHikakuAmounts {
  std::array<double, kHikakuAmountCount> m_dAmount{};

  double& operator[](int index) { return m_dAmount[static_cast<std::size_t>(index)]; }
  double operator[](int index) const { return m_dAmount[static_cast<std::size_t>(index)]; }
};
