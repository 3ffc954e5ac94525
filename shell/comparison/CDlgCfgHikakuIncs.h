#pragma once
// The increase/decrease set-up "増減比較設定画面": the current page is the target; the user
// picks the base page among the others, one prefecture with optional facilities, optionally
// one substance, and optionally a range of the change of one medium in percent or kilograms.
// OK writes the condition; the caller keeps m_choices for the next opening and compares the
// current page with page m_nBaseTab. The rules are CCfgHikakuIncsModel's.
#include <memory>

#include "comparison/dialog_models/CCfgHikakuIncsModel.h"
#include "comparison/dialog_models/HikakuIncsChoices.h"
#include "shell/comparison/CDlgCfgHikaku.h"

class CDlgCfgHikakuIncs : public CDlgCfgHikaku {
 public:
  explicit CDlgCfgHikakuIncs(wxWindow* parent = nullptr);
  ~CDlgCfgHikakuIncs() override;

  // Set by the caller before the dialog runs: the current page among m_arrTabs and the
  // remembered choices; after OK the choices made and the base page among m_arrTabs.
  int m_nCurrentTab = 0;
  HikakuIncsChoices m_choices;
  int m_nBaseTab = 0;

 protected:
  HikakuPlantChoice& PlantChoice() override { return m_model->Plants(); }
  int CurrentTab() const override { return m_nCurrentTab; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  // The controls into the model.
  void ReadControls();
  // The substance list and the range controls as the model enables them.
  void ShowEnabling();
  bool OnDialogKey(const wxKeyEvent& event) override;
  void OnOk();

  std::unique_ptr<CCfgHikakuIncsModel> m_model;
};
