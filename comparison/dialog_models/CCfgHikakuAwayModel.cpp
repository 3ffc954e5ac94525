/*
 * Keeps the multi-year comparison set-up's state: a copy of all pages, the current page's index,
 * the working choices, and a facility choice built on the current page's store and the condition's
 * prefecture table. The page list leaves out the current page, so list lines are turned back into
 * page indices through PageOfLine. Enabling works out the control states from the mode and
 * switches each time it is called. Ok counts the ticks and refuses the count unless it is 1 to 4.
 * Only after that does Ok copy the ticks into the compare flags and move the facility choice and
 * the mode's settings into the condition.
 */
#include "comparison/dialog_models/CCfgHikakuAwayModel.h"

#include <algorithm>
#include <stdexcept>

#include "aggregation/SyukeiKind.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/dialog_models/list_condition_text.h"
#include "platform/message_service.h"

namespace {

// Ok refuses more ticked pages than this. The refusal message states the same limit in its text,
// so the two must change together.
constexpr int kMostComparedPages = 4;

// Checks baseTab before any member uses it as an index. The constructor calls this in its
// initializer list, so a bad index throws before the object is built. It reads the moved-in
// m_pages, which is declared and initialized before m_plants.
const CVelmoraData* StoreOf(const std::vector<HikakuSetupPage>& pages, int baseTab) {
  if (baseTab < 0 || baseTab >= static_cast<int>(pages.size())) {
    throw std::invalid_argument("the current page is not among the pages");
  }
  return pages[static_cast<std::size_t>(baseTab)].m_pStore;
}

void Refuse(const char* text) {
  platform::Messages().Show("VIZI ぽるもん", text, platform::MessageIcon::Information,
                            platform::MessageButtons::Ok);
}

}  // namespace

CCfgHikakuAwayModel::CCfgHikakuAwayModel(CSyukeiItem& condition,
                                         std::vector<HikakuSetupPage> pages, int baseTab,
                                         const HikakuAwayChoices& choices)
    : m_condition(condition),
      m_pages(std::move(pages)),
      m_nBaseTab(baseTab),
      m_choices(choices),
      m_plants(StoreOf(m_pages, baseTab), condition.m_mstPref, choices.m_nPrefIndex,
               choices.m_arrPlants) {
  // Passing the handed choices through SetMode means a regional start clears the exhaust switch,
  // just as a later change to the regional mode would.
  SetMode(m_choices.m_nMode);
}

const std::string& CCfgHikakuAwayModel::GetBaseName() const {
  return m_pages[static_cast<std::size_t>(m_nBaseTab)].m_strDataName;
}

std::vector<std::string> CCfgHikakuAwayModel::OtherPageNames() const {
  std::vector<std::string> names;
  for (int page = 0; page < static_cast<int>(m_pages.size()); ++page) {
    if (page != m_nBaseTab) names.push_back(m_pages[static_cast<std::size_t>(page)].m_strDataName);
  }
  return names;
}

std::vector<bool> CCfgHikakuAwayModel::OtherPageTicks() const {
  std::vector<bool> ticks;
  for (int page = 0; page < static_cast<int>(m_pages.size()); ++page) {
    if (page != m_nBaseTab) ticks.push_back(m_pages[static_cast<std::size_t>(page)].m_bCompare != 0);
  }
  return ticks;
}

int CCfgHikakuAwayModel::PageOfLine(int line) const { return line < m_nBaseTab ? line : line + 1; }

void CCfgHikakuAwayModel::SetMode(int mode) {
  m_choices.m_nMode = mode;
  if (mode == 0) m_choices.m_bExhaust = 0;
}

void CCfgHikakuAwayModel::SetAreaLevel(int level) {
  // Any level outside AREA_NATION..AREA_CITY falls back to the nation level.
  m_choices.m_nAreaLevel = level >= AREA_NATION && level <= AREA_CITY ? level : AREA_NATION;
}

HikakuAwayEnabling CCfgHikakuAwayModel::Enabling() const {
  HikakuAwayEnabling enabling;
  const HikakuAwayChoices& c = m_choices;
  // Each mode enables only its own controls. In the facility mode the switches chain: the exhaust
  // switch needs the substance switch, and the exhaust list needs both.
  if (c.m_nMode == 0) {
    enabling.areaLevels = true;
    enabling.prefectures = c.m_nAreaLevel == AREA_PREFECTURE;
    enabling.cities = c.m_nAreaLevel == AREA_CITY;
    enabling.pairMatterSwitch = true;
    enabling.pairMatters = c.m_bMatter != 0;
  } else {
    enabling.prefectureList = true;
    enabling.plants = true;
    enabling.awayMatterSwitch = true;
    enabling.matterList = c.m_bAwayMatter != 0;
    enabling.exhaustSwitch = c.m_bAwayMatter != 0;
    enabling.exhaustList = c.m_bAwayMatter != 0 && c.m_bExhaust != 0;
  }
  enabling.ok = IsOkEnabled();
  return enabling;
}

bool CCfgHikakuAwayModel::IsOkEnabled() const {
  // Reads the municipality count straight from the condition, so a picker change shows here at
  // once without any call into the model.
  return !(m_choices.m_nMode == 0 && m_choices.m_nAreaLevel == AREA_CITY &&
           m_condition.m_mstCity.GetSelectedCount() == 0);
}

std::string CCfgHikakuAwayModel::SubstanceText() const {
  return ListConditionText(m_condition.m_mstChem, ListConditionStyle::NumberRanges);
}

std::string CCfgHikakuAwayModel::PrefectureText() const {
  return ListConditionText(m_condition.m_mstPref, ListConditionStyle::Names);
}

std::string CCfgHikakuAwayModel::CityText() const {
  return ListConditionText(m_condition.m_mstCity, ListConditionStyle::Names);
}

void CCfgHikakuAwayModel::ClearPrefectures() {
  m_condition.m_mstPref.ClearSelection();
  AfterPrefecturesChanged();
}

void CCfgHikakuAwayModel::ClearCities() {
  m_condition.m_mstCity.ClearSelection();
  AfterCitiesChanged();
}

void CCfgHikakuAwayModel::ClearSubstances() { m_condition.m_mstChem.ClearSelection(); }

bool CCfgHikakuAwayModel::Ok(const std::vector<bool>& ticks) {
  const std::size_t lines = std::min(ticks.size(), m_pages.empty() ? 0 : m_pages.size() - 1);
  int ticked = 0;
  for (std::size_t line = 0; line < lines; ++line) ticked += ticks[line] ? 1 : 0;
  if (ticked > kMostComparedPages) {
    Refuse("比較するタブを選択できるのは 4つまでです。");
    return false;
  }
  if (ticked == 0) {
    Refuse("比較するタブを 1つ以上、4つまで選択してください。");
    return false;
  }
  // Flags are written only after both checks pass, so a refused OK leaves every flag as it was.
  // The base page's own flag is never touched here.
  for (std::size_t line = 0; line < lines; ++line) {
    m_pages[static_cast<std::size_t>(PageOfLine(static_cast<int>(line)))].m_bCompare =
        ticks[line] ? 1 : 0;
  }
  // The facility choice goes into the choices in both modes, so it is kept even when the regional
  // mode writes only the area into the condition.
  m_choices.m_nPrefIndex = m_plants.GetPrefIndex();
  m_choices.m_arrPlants = m_plants.GetPlants();
  if (m_choices.m_nMode == 0) {
    m_condition.m_nArea = m_choices.m_nAreaLevel;
  } else {
    m_condition.m_nPref = m_choices.m_nPrefIndex;
    m_condition.m_arrPlants = m_choices.m_arrPlants;
  }
  return true;
}

std::vector<int> CCfgHikakuAwayModel::CompareFlags() const {
  std::vector<int> flags;
  // Includes the base page's flag, which Ok never changes.
  for (const HikakuSetupPage& page : m_pages) flags.push_back(page.m_bCompare);
  return flags;
}
