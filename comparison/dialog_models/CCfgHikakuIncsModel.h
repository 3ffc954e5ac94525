#pragma once
// What the increase/decrease set-up "増減比較設定画面" does without its window: the current
// page is the target and the user picks the base page among the others, one prefecture with
// optional facilities, optionally one substance, and optionally a range of the change of one
// medium in percent or kilograms; which controls are enabled, and what OK checks and writes
// into the comparison condition.
#include <string>
#include <vector>

#include "comparison/dialog_models/HikakuIncsChoices.h"
#include "comparison/dialog_models/HikakuPlantChoice.h"
#include "comparison/dialog_models/HikakuSetupPage.h"

class CSyukeiItem;

// Which controls of the range are enabled.
struct HikakuRangeEnabling {
  bool mediaAndUnits = false;  // the six medium radios and the two unit radios
  bool rateBounds = false;     // the percent bounds
  bool amountBounds = false;   // the kilogram bounds
};

class CCfgHikakuIncsModel {
 public:
  // The characters and length the four bound fields take.
  static constexpr const char* kBoundCharacters = "0123456789-";
  static constexpr int kBoundLength = 8;

  // `pages` are all data pages in view order, `currentTab` the current page among them;
  // throws std::invalid_argument when it is not one of them.
  CCfgHikakuIncsModel(CSyukeiItem& condition, std::vector<HikakuSetupPage> pages,
                      int currentTab, const HikakuIncsChoices& choices);

  const std::string& GetTargetName() const;
  // The base page list: every other page in view order; the first line is chosen at first.
  std::vector<std::string> BasePageNames() const;
  void SetBaseLine(int line) { m_nBaseLine = line; }
  int GetBaseLine() const { return m_nBaseLine; }

  void SetMatter(bool on) { m_choices.m_bMatter = on ? 1 : 0; }
  void SetMatterIndex(int index) { m_choices.m_nMatterIndex = index; }
  bool IsMatterListEnabled() const { return m_choices.m_bMatter != 0; }
  void SetRange(bool on) { m_choices.m_bRange = on ? 1 : 0; }
  void SetExhaust(int medium) { m_choices.m_nExhaust = medium; }
  void SetRangeUnit(int unit) { m_choices.m_nRangeUnit = unit; }
  // The four bound texts: percent 以上, 以下, kilograms 以上, 以下.
  void SetBounds(std::string rateMin, std::string rateMax, std::string amountMin,
                 std::string amountMax);
  const HikakuIncsChoices& GetChoices() const { return m_choices; }
  HikakuRangeEnabling RangeEnabling() const;

  HikakuPlantChoice& Plants() { return m_plants; }
  const HikakuPlantChoice& Plants() const { return m_plants; }

  // OK: writes the prefecture, facilities, substance, range switch, medium, bounds and unit
  // into the condition. An upper bound below the lower one is refused with its message
  // (false; what was written stays written).
  bool Ok();
  // The base page after OK (index in view order).
  int GetBaseTab() const;

 private:
  CSyukeiItem& m_condition;
  std::vector<HikakuSetupPage> m_pages;
  int m_nCurrentTab;
  int m_nBaseLine = 0;
  HikakuIncsChoices m_choices;
  HikakuPlantChoice m_plants;
};
