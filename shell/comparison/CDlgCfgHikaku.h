#pragma once
// What the two comparison set-ups share: the pages and the comparison condition the caller
// hands over, the prefecture and substance lists, and the facility choice of the current page
// (its display, "選択" through the facility picker, "クリア", and the question when the
// prefecture changes under chosen facilities). The rules are HikakuPlantChoice's.
#include <string>
#include <vector>

#include "comparison/dialog_models/HikakuSetupPage.h"
#include "shell/dialogs/CLayoutDialog.h"

class CDlgInnerTab;
class CSyukeiItem;
class HikakuPlantChoice;

class CDlgCfgHikaku : public CLayoutDialog {
 public:
  // Set by the caller before the dialog runs: the current page's comparison condition and
  // every data page of the view in view order.
  CSyukeiItem* m_pCondition = nullptr;
  std::vector<CDlgInnerTab*> m_arrTabs;

 protected:
  CDlgCfgHikaku(wxWindow* parent, const DialogLayout& layout);

  // The pages as the models list them.
  std::vector<HikakuSetupPage> SetupPages() const;
  // The prefecture names (field 1) and the substances as "number name" of the data year.
  void FillPrefectureList(int position);
  void FillSubstanceList(int position);
  // `text` ("\r\n" between lines) in the edit `controlId`.
  void ShowText(int controlId, const std::string& text);
  void ShowPlantText();

  // The facility choice of the dialog's model and the current page's index.
  virtual HikakuPlantChoice& PlantChoice() = 0;
  virtual int CurrentTab() const = 0;

 private:
  void OnPrefectureChanged();
  void OnSelectPlants();
  void OnClearPlants();
};
