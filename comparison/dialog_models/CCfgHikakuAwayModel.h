#pragma once
// What the multi-year comparison set-up "経年比較設定画面" does without its window: the pages
// to compare with the current one (one to four), the mode (regional or facility) with the
// controls each mode and switch enables, the condition displays, the facility choice, whether
// OK may be pressed, and what OK checks and writes.
//
// The pickers change the condition's tables at once (a cancel keeps those changes); the
// pages' compare flags, the condition's area, prefecture and facilities change only on OK.
#include <string>
#include <vector>

#include "comparison/dialog_models/HikakuAwayChoices.h"
#include "comparison/dialog_models/HikakuPlantChoice.h"
#include "comparison/dialog_models/HikakuSetupPage.h"

class CSyukeiItem;

// Which controls of the dialog are enabled.
struct HikakuAwayEnabling {
  bool areaLevels = false;       // the three area radios
  bool prefectures = false;      // display, "選択", "クリア" of the prefectures
  bool cities = false;           // the same of the municipalities
  bool pairMatterSwitch = false; // "第一種指定化学物質を指定" of the regional mode
  bool pairMatters = false;      // display, "選択", "クリア" of the substances
  bool prefectureList = false;   // the prefecture list of the facility mode
  bool plants = false;           // display, "選択", "クリア" of the facilities
  bool awayMatterSwitch = false; // "第一種指定化学物質を指定" of the facility mode
  bool matterList = false;       // its substance list
  bool exhaustSwitch = false;    // "排出先を指定"
  bool exhaustList = false;      // its medium list
  bool ok = false;
};

class CCfgHikakuAwayModel {
 public:
  // `pages` are all data pages in view order, `baseTab` the current page among them; throws
  // std::invalid_argument when it is not one of them.
  CCfgHikakuAwayModel(CSyukeiItem& condition, std::vector<HikakuSetupPage> pages, int baseTab,
                      const HikakuAwayChoices& choices);

  const std::string& GetBaseName() const;
  // The lines of the list of pages to compare: every other page in view order, and whether
  // each is ticked (its compare flag).
  std::vector<std::string> OtherPageNames() const;
  std::vector<bool> OtherPageTicks() const;
  // The page (index in view order) of line `line` of that list.
  int PageOfLine(int line) const;

  // The regional mode unticks "排出先を指定".
  void SetMode(int mode);
  void SetAreaLevel(int level);
  void SetPairMatter(bool on) { m_choices.m_bMatter = on ? 1 : 0; }
  void SetAwayMatter(bool on) { m_choices.m_bAwayMatter = on ? 1 : 0; }
  void SetExhaust(bool on) { m_choices.m_bExhaust = on ? 1 : 0; }
  void SetMatterIndex(int index) { m_choices.m_nMatterIndex = index; }
  void SetExhaustIndex(int index) { m_choices.m_nExhaustIndex = index; }
  const HikakuAwayChoices& GetChoices() const { return m_choices; }

  HikakuAwayEnabling Enabling() const;
  // OK is refused only for the regional mode by municipalities without a chosen municipality.
  bool IsOkEnabled() const;

  // The displays of the substances (numbers, runs as ranges), prefectures and municipalities.
  std::string SubstanceText() const;
  std::string PrefectureText() const;
  std::string CityText() const;

  // After the prefecture picker's OK or "クリア" of the prefectures: prefectures by area.
  void AfterPrefecturesChanged() { SetAreaLevel(1); }
  // After the municipality picker or "クリア" of the municipalities: municipalities by area.
  void AfterCitiesChanged() { SetAreaLevel(2); }
  void ClearPrefectures();
  void ClearCities();
  void ClearSubstances();

  HikakuPlantChoice& Plants() { return m_plants; }
  const HikakuPlantChoice& Plants() const { return m_plants; }

  // OK with the ticks of the page list: refuses none or more than four ticked pages with its
  // message; otherwise sets the compare flags of the other pages, writes the area (regional
  // mode) or the prefecture and facilities (facility mode) into the condition and returns
  // true.
  bool Ok(const std::vector<bool>& ticks);
  // Every page's compare flag after OK, in view order.
  std::vector<int> CompareFlags() const;

 private:
  CSyukeiItem& m_condition;
  std::vector<HikakuSetupPage> m_pages;
  int m_nBaseTab;
  HikakuAwayChoices m_choices;
  HikakuPlantChoice m_plants;
};
