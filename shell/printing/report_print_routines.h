#pragma once
// Fills the view's table of drawing routines: each report that can be printed (notification
// forms, lists, aggregation and comparison tables and graphs) registers its routine under its
// print kind here. Toolkit-free.
#include "output/printing/PrintRoutineTable.h"

void RegisterReportPrintRoutines(PrintRoutineTable& table);
