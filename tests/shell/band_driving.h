#pragma once
// Driving the bands of the result windows in gui tests as the user would: a button pressed, a
// box ticked, a key pressed in a band, the mouse wheel turned; and the files an output wrote,
// without their time stamps, to compare with a writer's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <wx/checkbox.h>
#include <wx/window.h>

#include "platform/ScrolledCanvas.h"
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

// A turn of the mouse wheel by `rotation` (120 a notch; negative: towards the user, or to the
// left for a sideways swipe about the horizontal axis) that reaches `target` with the pointer
// at `point` of it.
inline void TurnWheel(wxWindow& target, const wxPoint& point, int rotation,
                      wxMouseWheelAxis axis = wxMOUSE_WHEEL_VERTICAL) {
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.SetEventObject(&target);
  wheel.SetPosition(point);
  wheel.m_wheelAxis = axis;
  wheel.m_wheelRotation = rotation;
  wheel.m_wheelDelta = 120;
  target.GetEventHandler()->ProcessEvent(wheel);
}

// The wheel in a result window whose table (`table` over `canvas`) is taller than its part of
// the window and shows its top: a turn over the table scrolls it three lines of 10 pixels,
// whatever the size of the turn; a turn over the bar, the sort panel or the band around them
// scrolls nothing. Scrolling down and up leaves the panels where they stand.
inline void ExpectTheWheelScrollsOnlyOverTheTable(wxWindow& table,
                                                  const platform::ScrolledCanvas& canvas,
                                                  wxWindow& bar, wxWindow& sortPanel) {
  ASSERT_EQ(canvas.GetScrollY(), 0);
  const wxPoint barBefore = bar.GetPosition();
  const wxPoint panelBefore = sortPanel.GetPosition();
  const wxPoint onTable(20, 20);
  TurnWheel(table, onTable, -120);
  EXPECT_EQ(canvas.GetScrollY(), 30);
  TurnWheel(table, onTable, -360);
  EXPECT_EQ(canvas.GetScrollY(), 60);
  for (wxWindow* band : {&bar, &sortPanel, bar.GetParent()}) {
    TurnWheel(*band, wxPoint(5, 5), -120);
    EXPECT_EQ(canvas.GetScrollY(), 60) << band->GetClassInfo()->GetClassName();
  }
  TurnWheel(table, onTable, 120);
  EXPECT_EQ(canvas.GetScrollY(), 30);
  EXPECT_EQ(bar.GetPosition(), barBefore);
  EXPECT_EQ(sortPanel.GetPosition(), panelBefore);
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
