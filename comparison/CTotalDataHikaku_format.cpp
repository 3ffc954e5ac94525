// The texts of a comparison result's amounts and differences, one rule for screen, print and
// files.
#include "comparison/CTotalDataHikaku.h"
#include "datastore/helpers/number_helpers.h"
#include "platform/drawing.h"
#include "platform/numbers.h"
#include "platform/shared_resources.h"

namespace {

// Classes whose amounts are compared; class 2 shows "-", class 0 nothing.
bool IsComparable(int correspondence) { return correspondence == 1 || correspondence == 3; }
// Each formatter tests class 2 first, so "-" takes precedence over presence and amounts.
constexpr int kNotComparable = 2;

// One decimal: the amounts are compared as they would be printed to one decimal.
constexpr int kOneDecimal = -1;

}  // namespace

bool CTotalDataHikaku::IsPresent(int row, int item, int column) const {
  const CHikakuItem& entry = Item(row, item);
  const auto at = static_cast<std::size_t>(column);
  // A column past the item's flags counts as absent, and a negative column converts to a large
  // size_t that fails the same test. A negative 大気 amount makes a line absent even when its flag
  // is 1.
  return at < entry.m_present.size() && entry.m_present[at] == 1 &&
         entry.m_amounts[at][MEDIUM_AIR] >= 0.0;
}

bool CTotalDataHikaku::IsShown(int correspondence, int row, int item, int column) const {
  const CHikakuItem& entry = Item(row, item);
  const auto at = static_cast<std::size_t>(column);
  // There is no amount test here, unlike IsPresent. A line with a negative 大気 amount is shown, but
  // its FormatAmount text is empty.
  return (at < entry.m_present.size() && entry.m_present[at] == 1) ||
         correspondence == kNotComparable;
}

std::string CTotalDataHikaku::FormatAmount(int correspondence, int row, int item, int column,
                                           int index, bool separators) const {
  // Order of cases: class 2 gives "-"; any class other than 1 or 3, or an absent column, gives
  // empty text; otherwise the rounded amount is returned.
  if (correspondence == kNotComparable) {
    return "-";
  }
  if (!IsComparable(correspondence) || !IsPresent(row, item, column)) {
    return {};
  }
  return FormatRoundNumber(Item(row, item).m_amounts[static_cast<std::size_t>(column)][index],
                           separators);
}

std::string CTotalDataHikaku::FormatAmount(int correspondence, int row, int item, int index,
                                           bool separators) const {
  // Year column 1 is the base year of an increase/decrease comparison.
  return FormatAmount(correspondence, row, item, 1, index, separators);
}

std::string CTotalDataHikaku::FormatPlainAmount(int row, int item, int index,
                                                bool separators) const {
  // There is no presence test, so a column 0 without lines prints its stored amount.
  return FormatRoundNumber(Item(row, item).m_amounts[0][index], separators);
}

std::string CTotalDataHikaku::FormatDifference(int correspondence, int row, int item, int index,
                                               platform::DrawingContext* context,
                                               bool separators) const {
  if (correspondence == kNotComparable) {
    return "-";
  }
  const CHikakuItem& entry = Item(row, item);
  // Both sides are rounded at one decimal before subtracting, so the difference is taken from the
  // values as rounded rather than from the raw amounts.
  const double target = RoundHalfUp(entry.m_amounts[0][index], kOneDecimal);
  const double base = RoundHalfUp(entry.m_amounts[1][index], kOneDecimal);
  // A rounded zero has no sign: a difference of -0.4 prints "0".
  std::string text = FormatRoundNumber(target - base, false);
  // The sign is read from the text before the commas go in, because a comma would end the number
  // that AtoLL reads.
  const long long value = platform::AtoLL(text);
  if (separators) {
    InsertThousandsSeparator(text);
  }
  // A zero difference keeps the context's current text colour.
  if (context != nullptr && value != 0) {
    context->SetTextColor(value > 0 ? g_colorPositive : g_colorNegative);
  }
  return text;
}

void CTotalDataHikaku::FormatTotals(int correspondence, int row, int item, int column,
                                    std::string& release, std::string& transfer,
                                    bool separators) const {
  // Only class 2 and class 0 are tested here. A comparable class prints both totals even for a
  // column without lines.
  if (correspondence == kNotComparable) {
    release = "-";
    transfer = "-";
    return;
  }
  if (!IsComparable(correspondence)) {
    release.clear();
    transfer.clear();
    return;
  }
  const CHikakuAmounts& amounts = Item(row, item).m_amounts[static_cast<std::size_t>(column)];
  release = FormatRoundNumber(amounts[AMOUNT_RELEASE_TOTAL], separators);
  transfer = FormatRoundNumber(amounts[AMOUNT_TRANSFER_TOTAL], separators);
}
