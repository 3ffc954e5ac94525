#pragma once
// Drives modal dialogs as a user would: each dialog that opens modally takes the next step of
// a script, which runs inside that dialog's own modal loop (so nested dialogs are driven as
// they open). A step that leaves its dialog open ends it with wxID_CANCEL, so a failed step
// never leaves a test waiting; a dialog opened without a step left is cancelled as well.
// A step that ends its dialog with real input, as a user does, leaves the input to the dialog's
// own loop (see ThenByUser).
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "platform/wx_text.h"
#include "shell/dialogs/CLayoutDialog.h"

class ModalScript : public wxModalDialogHook {
 public:
  using Step = std::function<void(wxDialog&)>;

  ModalScript() { Register(); }
  ~ModalScript() override { Unregister(); }

  // The step for the next dialog opened, typed for the dialog it expects.
  template <typename Dialog>
  void Then(std::function<void(Dialog&)> step) {
    steps_.push_back({Typed(std::move(step)), false});
  }

  // A step that sends the real input closing its dialog and returns at once: the dialog's own
  // loop takes the input and ends as it does for a user, with no further events handled in
  // between. A dialog still open after a bound fails the test and is cancelled.
  template <typename Dialog>
  void ThenByUser(std::function<void(Dialog&)> step) {
    steps_.push_back({Typed(std::move(step)), true});
  }

  bool Done() const { return steps_.empty(); }

  // What each dialog ended with, in the order they ended.
  const std::vector<int>& Results() const { return results_; }

 protected:
  int Enter(wxDialog* dialog) override {
    // The generic message box enters the hook in its own ShowModal and again in the dialog's
    // it calls: one box, one step.
    if (!open_.insert(dialog).second) return wxID_NONE;
    Scripted step;
    if (!steps_.empty()) {
      step = std::move(steps_.front());
      steps_.pop_front();
    } else {
      const auto* box = dynamic_cast<const wxMessageDialogBase*>(dialog);
      ADD_FAILURE() << "a dialog opened that the script did not expect: \""
                    << dialog->GetTitle().utf8_string() << "\" "
                    << (box != nullptr ? box->GetMessage().utf8_string() : std::string());
    }
    dialog->CallAfter([this, dialog, step = std::move(step)] {
      if (step.run) step.run(*dialog);
      if (!dialog->IsModal()) return;
      if (!step.byUser) {
        dialog->EndModal(wxID_CANCEL);
        return;
      }
      auto& bound = bounds_[dialog];
      bound = std::make_unique<wxTimer>();
      bound->Bind(wxEVT_TIMER, [dialog = wxWeakRef<wxDialog>(dialog)](wxTimerEvent&) {
        if (!dialog || !dialog->IsModal()) return;
        ADD_FAILURE() << "the input did not close \"" << dialog->GetTitle().utf8_string() << "\"";
        dialog->EndModal(wxID_CANCEL);
      });
      bound->StartOnce(kInputBoundMilliseconds);
    });
    return wxID_NONE;  // show it as usual
  }
  void Exit(wxDialog* dialog) override {
    if (open_.count(dialog) != 0) results_.push_back(dialog->GetReturnCode());
    open_.erase(dialog);
    bounds_.erase(dialog);
  }

 private:
  static constexpr int kInputBoundMilliseconds = 10000;

  struct Scripted {
    Step run;
    bool byUser = false;
  };

  template <typename Dialog>
  static Step Typed(std::function<void(Dialog&)> step) {
    return [step = std::move(step)](wxDialog& dialog) {
      auto* typed = dynamic_cast<Dialog*>(&dialog);
      if (typed == nullptr) {
        ADD_FAILURE() << "another dialog opened than the script expected";
        return;
      }
      step(*typed);
    };
  }

  std::deque<Scripted> steps_;
  std::set<const wxDialog*> open_;  // dialogs shown modally now
  std::vector<int> results_;
  std::map<const wxDialog*, std::unique_ptr<wxTimer>> bounds_;  // of the ThenByUser dialogs open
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

// Chooses the first line of `choice` that holds `text`.
inline void ChooseLineHolding(wxChoice& choice, const std::string& text) {
  for (unsigned int line = 0; line < choice.GetCount(); ++line) {
    if (platform::FromWx(choice.GetString(line)).find(text) != std::string::npos) {
      Choose(choice, static_cast<int>(line));
      return;
    }
  }
  ADD_FAILURE() << "no line of the choice holds the text";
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
