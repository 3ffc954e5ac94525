#pragma once
// The program's drawn icons as window icons.
#include <wx/icon.h>

// Icon `icon` (EProgramIcon); an empty icon for a number that is none.
wxIcon ProgramIcon(int icon);
