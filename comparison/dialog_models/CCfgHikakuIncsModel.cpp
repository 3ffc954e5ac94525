/*
 * Keeps the increase/decrease set-up's state: the pages, the current (target) page, the line
 * chosen in the base list, the working choices and a facility choice on the current page's store.
 * The base list skips the target page, and GetBaseTab turns the chosen line back into a page
 * index. Ok copies the facility choice and the switches into the condition, then turns the bounds
 * of the chosen unit into integers and checks their order.
 */
#include "comparison/dialog_models/CCfgHikakuIncsModel.h"

#include <climits>
#include <stdexcept>

#include "datastore/conditions/CSyukeiItem.h"
#include "platform/message_service.h"
#include "platform/numbers.h"

namespace {

// Checks currentTab before m_plants is built from that page's store. A bad index throws from the
// initializer list.
const CVelmoraData* StoreOf(const std::vector<HikakuSetupPage>& pages, int currentTab) {
  if (currentTab < 0 || currentTab >= static_cast<int>(pages.size())) {
    throw std::invalid_argument("the current page is not among the pages");
  }
  return pages[static_cast<std::size_t>(currentTab)].m_pStore;
}

// A bound as the condition holds it: the leading number of the text, INT_MAX (no bound) for
// an empty one.
int BoundOf(const std::string& text) {
  // AtoLL reads the text's leading number and the cast narrows it to int. INT_MAX marks an open
  // side, which is why Ok checks the order only when both texts are non-empty.
  return text.empty() ? INT_MAX : static_cast<int>(platform::AtoLL(text));
}

}  // namespace

CCfgHikakuIncsModel::CCfgHikakuIncsModel(CSyukeiItem& condition,
                                         std::vector<HikakuSetupPage> pages, int currentTab,
                                         const HikakuIncsChoices& choices)
    : m_condition(condition),
      m_pages(std::move(pages)),
      m_nCurrentTab(currentTab),
      m_choices(choices),
      m_plants(StoreOf(m_pages, currentTab), condition.m_mstPref, choices.m_nPrefIndex,
               choices.m_arrPlants) {
  // A unit never chosen shows as percent, the first of the two.
  if (m_choices.m_nRangeUnit != 1) m_choices.m_nRangeUnit = 0;
}

const std::string& CCfgHikakuIncsModel::GetTargetName() const {
  return m_pages[static_cast<std::size_t>(m_nCurrentTab)].m_strDataName;
}

std::vector<std::string> CCfgHikakuIncsModel::BasePageNames() const {
  std::vector<std::string> names;
  for (int page = 0; page < static_cast<int>(m_pages.size()); ++page) {
    if (page != m_nCurrentTab) names.push_back(m_pages[static_cast<std::size_t>(page)].m_strDataName);
  }
  return names;
}

void CCfgHikakuIncsModel::SetBounds(std::string rateMin, std::string rateMax,
                                    std::string amountMin, std::string amountMax) {
  m_choices.m_strRateMin = std::move(rateMin);
  m_choices.m_strRateMax = std::move(rateMax);
  m_choices.m_strAmountMin = std::move(amountMin);
  m_choices.m_strAmountMax = std::move(amountMax);
}

HikakuRangeEnabling CCfgHikakuIncsModel::RangeEnabling() const {
  HikakuRangeEnabling enabling;
  // With the range off, every range control stays disabled. With it on, exactly one pair of bounds
  // is enabled: unit 1 enables kilograms, and any other unit enables percent.
  if (m_choices.m_bRange == 0) return enabling;
  enabling.mediaAndUnits = true;
  enabling.amountBounds = m_choices.m_nRangeUnit == 1;
  enabling.rateBounds = !enabling.amountBounds;
  return enabling;
}

bool CCfgHikakuIncsModel::Ok() {
  HikakuIncsChoices& c = m_choices;
  c.m_nPrefIndex = m_plants.GetPrefIndex();
  c.m_arrPlants = m_plants.GetPlants();
  m_condition.m_nPref = c.m_nPrefIndex;
  m_condition.m_arrPlants = c.m_arrPlants;
  // The caller makes it -1 when the substance switch is off.
  m_condition.m_nIncsMatter = c.m_nMatterIndex;
  m_condition.m_bRange = c.m_bRange;
  m_condition.m_nIncsExhaust = c.m_nExhaust;
  if (c.m_bRange != 0) {
    // Only the chosen unit's pair is read. Example: percent with "10" and "5" gives a minimum of
    // 10 and a maximum of 5; the maximum is below the minimum, so OK is refused.
    const bool percent = c.m_nRangeUnit == 0;
    const std::string& lower = percent ? c.m_strRateMin : c.m_strAmountMin;
    const std::string& upper = percent ? c.m_strRateMax : c.m_strAmountMax;
    m_condition.m_nRangeMin = BoundOf(lower);
    m_condition.m_nRangeMax = BoundOf(upper);
    if (!lower.empty() && !upper.empty() && m_condition.m_nRangeMax < m_condition.m_nRangeMin) {
      platform::Messages().Show("VIZI ぽるもん 入力エラー",
                                percent ? "検索条件：増減割合(%)の指定に誤りがあります。"
                                        : "検索条件：増減量(kg)の指定に誤りがあります。",
                                platform::MessageIcon::Information,
                                platform::MessageButtons::Ok);
      return false;
    }
  } else {
    // With the range off, both bounds take the same INT_MAX an empty text gives.
    m_condition.m_nRangeMin = INT_MAX;
    m_condition.m_nRangeMax = INT_MAX;
  }
  // A refused OK returns before this line, so the condition keeps its earlier unit.
  m_condition.m_nRangeUnit = c.m_nRangeUnit;
  return true;
}

int CCfgHikakuIncsModel::GetBaseTab() const {
  return m_nBaseLine < m_nCurrentTab ? m_nBaseLine : m_nBaseLine + 1;
}
