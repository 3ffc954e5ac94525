#pragma once
// Waiting in windowed tests for what the program does in its event loop: the loop runs until
// a condition holds, within a bound, as input and the window manager reach the program late on
// a loaded machine.
#include <functional>

#include <wx/app.h>
#include <wx/utils.h>

// Runs the event loop until `condition` holds, for at most about `milliseconds`; whether it
// holds.
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
  constexpr int kStep = 5;
  for (int waited = 0; !condition(); waited += kStep) {
    if (waited >= milliseconds) return false;
    wxTheApp->Yield(true);
    wxMilliSleep(kStep);
  }
  return true;
}
