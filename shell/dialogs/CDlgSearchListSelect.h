#pragma once
// The code-list picker: the user ticks records of one code table (submission offices,
// industries, substances, prefectures ...). Lists shown with their codes can also be ticked
// by typing codes and code ranges; substance lists show each number with its counterpart of
// the other numbering era and link to the correspondence tables. OK writes the ticks into the
// table's selection flags; キャンセル leaves the table as it was. The decisions are
// CSearchListSelectModel's.
#include <memory>
#include <string>

#include <wx/gdicmn.h>

#include "datastore/dialog_models/CSearchListSelectModel.h"
#include "shell/dialogs/CLayoutDialog.h"

class CSearchItem;
class CSearchTypeMaster;
class wxCheckListBox;

class CDlgSearchListSelect : public CLayoutDialog {
 public:
  explicit CDlgSearchListSelect(wxWindow* parent = nullptr);
  ~CDlgSearchListSelect() override;

  // Set by the caller before the dialog runs.
  int m_nCodeMode = 0;                        // nonzero: code and name, codes can be typed
  std::string m_strTitle;                     // the caption; also selects the substance layout
  CSearchTypeMaster* m_pTable = nullptr;      // the table whose selection is edited
  const CSearchItem* m_pFormatter = nullptr;  // substance numbers of the substance titles

  // "チェック" and Enter in the code entry.
  void TickByCodeEntry();

 protected:
  WindowLayout OpeningLayout() override;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnToggle(wxCommandEvent& event);
  void OnTickAll(wxCommandEvent& event);
  void OnClearAll(wxCommandEvent& event);
  void OnOk();
  void OnSize(wxSizeEvent& event);
  bool OnDialogKey(const wxKeyEvent& event) override;
  void ShowTicks();
  // The list (and for substances the note with its links) into the room the buttons leave.
  void ArrangeList();

  wxCheckListBox* m_list;
  const wxRect m_layoutList;    // where the layout put the list
  const wxSize m_layoutClient;  // the layout's client size
  std::unique_ptr<CSearchListSelectModel> m_model;
};
