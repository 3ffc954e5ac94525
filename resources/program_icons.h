#pragma once
// The program's icons (numbers 128, 161, 162 and 184), drawn by the program. Toolkit-free.
#include "platform/drawing.h"

enum EProgramIcon {
  ICON_MAIN = 128,        // main window and about box
  ICON_SYUKEI = 161,      // aggregation result windows
  ICON_HIKAKU = 162,      // comparison result windows
  ICON_JIGYOSYO = 184,    // facility details window
};

constexpr platform::Size kProgramIconSize{32, 32};

// Draws icon `icon` into (0, 0) to kProgramIconSize; false, drawing nothing, for a number that
// is no icon of the program.
bool DrawProgramIcon(int icon, platform::DrawingContext& dc);
