#include "shell/controls/window_placement.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/toplevel.h>

#include "platform/wx_window_frame.h"

namespace {

// The work area of the screen that shows `owner`, or of the main screen.
wxRect ScreenOf(const wxWindow* owner) {
  const int display = owner != nullptr ? wxDisplay::GetFromWindow(owner) : wxNOT_FOUND;
  return wxDisplay(display != wxNOT_FOUND ? static_cast<unsigned int>(display) : 0u)
      .GetClientArea();
}

}  // namespace

void PlaceWindow(wxTopLevelWindow& window, const wxWindow* owner, WindowLayout layout) {
  platform::PlaceBeforeMap(window, [&window, owner, layout = std::move(layout)](
                                       const wxSize& size, const wxSize& frame) {
    const wxRect rect = OnOwnersScreen(owner, layout(size, frame));
    // The window's size as wx reckons it, with a frame it may not know yet: the placement
    // runs again once wx has the frame.
    if (rect.GetSize() != size) window.SetSize(rect.GetSize());
    window.Move(rect.GetPosition());
    // Its contents take the placed size, also where the size did not change.
    window.SendSizeEvent();
  });
}

wxRect OnOwnersScreen(const wxWindow* owner, wxRect rect) {
  const wxRect screen = ScreenOf(owner);
  rect.SetWidth(std::min(rect.GetWidth(), screen.GetWidth()));
  rect.SetHeight(std::min(rect.GetHeight(), screen.GetHeight()));
  rect.SetX(std::clamp(rect.GetX(), screen.GetLeft(), screen.GetRight() + 1 - rect.GetWidth()));
  rect.SetY(std::clamp(rect.GetY(), screen.GetTop(), screen.GetBottom() + 1 - rect.GetHeight()));
  return rect;
}

wxRect RectCovering(const wxWindow& owner, const wxSize& size) {
  const wxRect frame = platform::FrameRect(owner);
  return OnOwnersScreen(
      &owner, wxRect(frame.GetTopLeft(), wxSize(std::min(frame.GetWidth(), size.GetWidth()),
                                                std::min(frame.GetHeight(), size.GetHeight()))));
}

wxRect RectCentredOver(const wxWindow* owner, const wxSize& size) {
  const wxRect frame = owner != nullptr ? platform::FrameRect(*owner) : ScreenOf(nullptr);
  return OnOwnersScreen(owner, wxRect(frame.GetLeft() + (frame.GetWidth() - size.GetWidth()) / 2,
                                      frame.GetTop() + (frame.GetHeight() - size.GetHeight()) / 2,
                                      size.GetWidth(), size.GetHeight()));
}

WindowLayout CentredOver(const wxWindow* owner) {
  return [owner](const wxSize& size, const wxSize&) { return RectCentredOver(owner, size); };
}
