#pragma once
// Drives modal dialogs as a user would: each dialog that opens modally takes the next step of
// a script, which runs inside that dialog's own modal loop (so nested dialogs are driven as
// they open). A step that leaves its dialog open ends it with wxID_CANCEL, so a failed step
// never leaves a test waiting; a dialog opened without a step left is cancelled as well.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>

#include "shell/dialogs/CLayoutDialog.h"

class ModalScript : public wxModalDialogHook {
 public:
  using Step = std::function<void(wxDialog&)>;

  ModalScript() { Register(); }
  ~ModalScript() override { Unregister(); }

  // The step for the next dialog opened, typed for the dialog it expects.
  template <typename Dialog>
  void Then(std::function<void(Dialog&)> step) {
    steps_.push_back([step = std::move(step)](wxDialog& dialog) {
      auto* typed = dynamic_cast<Dialog*>(&dialog);
      if (typed == nullptr) {
        ADD_FAILURE() << "another dialog opened than the script expected";
        return;
      }
      step(*typed);
    });
  }

  bool Done() const { return steps_.empty(); }

 protected:
  int Enter(wxDialog* dialog) override {
    Step step;
    if (!steps_.empty()) {
      step = std::move(steps_.front());
      steps_.pop_front();
    } else {
      const auto* box = dynamic_cast<const wxMessageDialogBase*>(dialog);
      ADD_FAILURE() << "a dialog opened that the script did not expect: \""
                    << dialog->GetTitle().utf8_string() << "\" "
                    << (box != nullptr ? box->GetMessage().utf8_string() : std::string());
    }
    dialog->CallAfter([dialog, step = std::move(step)] {
      if (step) step(*dialog);
      if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
    });
    return wxID_NONE;  // show it as usual
  }
  void Exit(wxDialog*) override {}

 private:
  std::deque<Step> steps_;
};

// User actions on a dialog placed from its layout (ids as the layout numbers them).
inline void Click(const CLayoutDialog& dialog, int controlId) {
  wxWindow* button = dialog.Item(controlId);
  ASSERT_NE(button, nullptr) << controlId;
  ASSERT_TRUE(button->IsEnabled()) << controlId;
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

inline void Toggle(wxCheckListBox& list, unsigned int line) {
  list.Check(line, !list.IsChecked(line));
  wxCommandEvent event(wxEVT_CHECKLISTBOX, list.GetId());
  event.SetInt(static_cast<int>(line));
  event.SetEventObject(&list);
  list.GetEventHandler()->ProcessEvent(event);
}

inline void Choose(wxChoice& choice, int line) {
  choice.SetSelection(line);
  wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
  event.SetInt(line);
  event.SetEventObject(&choice);
  choice.GetEventHandler()->ProcessEvent(event);
}

inline void Select(const CLayoutDialog& dialog, int radioId) {
  auto* radio = dialog.Control<wxRadioButton>(radioId);
  ASSERT_NE(radio, nullptr) << radioId;
  ASSERT_TRUE(radio->IsEnabled()) << radioId;
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetInt(1);
  event.SetEventObject(radio);
  radio->GetEventHandler()->ProcessEvent(event);
}

inline void Tick(const CLayoutDialog& dialog, int checkBoxId) {
  auto* box = dialog.Control<wxCheckBox>(checkBoxId);
  ASSERT_NE(box, nullptr) << checkBoxId;
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetInt(box->GetValue() ? 1 : 0);
  event.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(event);
}
