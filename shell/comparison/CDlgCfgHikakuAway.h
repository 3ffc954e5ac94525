#pragma once
// The multi-year comparison set-up "経年比較設定画面": the user ticks one to four other pages
// to compare with the current one and chooses the regional mode (area level, prefectures,
// municipalities, substances) or the facility mode (prefecture, facilities, one substance and
// one destination). OK writes the pages' compare flags and the condition; the caller keeps
// m_choices for the next opening. The rules are CCfgHikakuAwayModel's.
#include <memory>

#include "comparison/dialog_models/CCfgHikakuAwayModel.h"
#include "comparison/dialog_models/HikakuAwayChoices.h"
#include "shell/comparison/CDlgCfgHikaku.h"

class CDlgCfgHikakuAway : public CDlgCfgHikaku {
 public:
  explicit CDlgCfgHikakuAway(wxWindow* parent = nullptr);
  ~CDlgCfgHikakuAway() override;

  // Set by the caller before the dialog runs: the current page among m_arrTabs and the
  // remembered choices; after OK the choices made.
  int m_nBaseTab = 0;
  HikakuAwayChoices m_choices;

 protected:
  bool OnDialogKey(const wxKeyEvent& event) override;
  HikakuPlantChoice& PlantChoice() override { return m_model->Plants(); }
  int CurrentTab() const override { return m_nBaseTab; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnMode(int mode);
  void OnAreaLevel(int level);
  void OnSwitch();
  void OnSelectPrefectures();
  void OnSelectCities();
  void OnSelectSubstances();
  void OnOk();
  // The model's enabling, radios and condition texts into the controls.
  void ShowModel();

  std::unique_ptr<CCfgHikakuAwayModel> m_model;
};
