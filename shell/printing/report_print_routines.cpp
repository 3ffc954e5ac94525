#include "shell/printing/report_print_routines.h"

// No report draws yet: every print kind prints an empty page until its report registers here.
void RegisterReportPrintRoutines(PrintRoutineTable&) {}
