#pragma once
// Registers the comparison's table and graph prints in the view's table of print routines.
#include "output/printing/PrintRoutineTable.h"

void RegisterHikakuPrintRoutines(PrintRoutineTable& table);
