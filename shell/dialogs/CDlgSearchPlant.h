#pragma once
// The facility picker of the comparison set-ups: the user ticks facilities of one prefecture
// in one data page, narrowing the list by a search text. OK appends the ticked facilities'
// reference numbers to the caller's list; キャンセル changes nothing. The decisions are
// CSearchPlantModel's.
#include <memory>
#include <string>
#include <vector>

#include "datastore/dialog_models/CSearchPlantModel.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "shell/dialogs/CLayoutDialog.h"

class CSyukeiItem;
class CVelmoraData;
class wxCheckListBox;

class CDlgSearchPlant : public CLayoutDialog {
 public:
  explicit CDlgSearchPlant(wxWindow* parent = nullptr);
  ~CDlgSearchPlant() override;

  // Set by the caller before the dialog runs.
  int m_nTab = 0;                                      // the page in m_pPages
  int m_nPref = 0;                                     // record of the condition's prefectures
  const std::vector<CVelmoraData*>* m_pPages = nullptr;  // the stores of the caller's pages
  std::vector<std::string>* m_pResult = nullptr;       // chosen facilities, appended to on OK
  CSyukeiItem* m_pCondition = nullptr;                 // its prefecture table gives the code
  std::string m_strFind;                               // the search text

  // Facilities of the page's facility list in the prefecture; the callers open the dialog
  // only when there are some.
  int CountFacilitiesInPrefecture() const;

 private:
  const CVelmoraData* Store() const;
  void OnInitDialog(wxInitDialogEvent& event);
  void OnToggle(wxCommandEvent& event);
  void OnClear(wxCommandEvent& event);
  void OnNarrow(wxCommandEvent& event);
  void OnShowAll(wxCommandEvent& event);
  void OnOk();
  bool OnDialogKey(const wxKeyEvent& event) override;
  void ShowLines();

  wxCheckListBox* m_list;
  std::unique_ptr<CSearchPlantModel> m_model;
  const CSearchTypeMaster m_noPrefectures;
  std::vector<std::string> m_noResult;
};
