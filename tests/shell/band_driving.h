#pragma once
// Driving the bands of the result windows in gui tests as the user would: a button pressed, a
// box ticked, a key pressed in a band; and the files an output wrote, without their time
// stamps, to compare with a writer's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <wx/checkbox.h>
#include <wx/window.h>

#include "platform/wx_text.h"

inline void Press(wxWindow* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsEnabled());
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(event);
}

// The button `id` of a band.
inline void Press(wxWindow* band, int id) {
  ASSERT_NE(band, nullptr);
  Press(band->FindWindow(id));
}

inline void TickBox(wxCheckBox* box, bool ticked) {
  box->SetValue(ticked);
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetInt(ticked ? 1 : 0);
  event.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(event);
}

// A key pressed while `focus` inside `band` has the focus.
inline void PressKey(wxWindow& band, wxWindow* focus, int key) {
  wxKeyEvent event(wxEVT_CHAR_HOOK);
  event.m_keyCode = key;
  event.SetEventObject(focus);
  band.GetEventHandler()->ProcessEvent(event);
}

inline std::string Label(wxWindow* window) { return platform::FromWx(window->GetLabel()); }

// The files of a folder by name without their time stamp ("YYYYMMDDhhmmss_"), with content.
inline std::map<std::string, std::string> FilesWithoutTimeStamp(
    const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    files[entry.path().filename().string().substr(15)] = content.str();
  }
  return files;
}
