/*
 * Maps each of the comparison's print kinds, the six tables and the graph, to the routine that
 * draws one page of it.
 */
#include "comparison/printing/hikaku_print_routines.h"

#include "comparison/printing/hikaku_facility_table_print.h"
#include "comparison/printing/hikaku_graph_print.h"
#include "comparison/printing/hikaku_pair_table_print.h"
#include "comparison/printing/hikaku_substance_table_print.h"
#include "datastore/store/COutputSettings.h"

void RegisterHikakuPrintRoutines(PrintRoutineTable& table) {
  table.Register(PRINT_HIKAKU_TABLE_PAIR, &PrintHikakuTablePair);
  table.Register(PRINT_HIKAKU_TABLE_AWAY, &PrintHikakuTableAway);
  table.Register(PRINT_HIKAKU_TABLE_AWAY_MATTER, &PrintHikakuTableAwayMatter);
  table.Register(PRINT_HIKAKU_TABLE_AWAY_EXHAUST, &PrintHikakuTableAwayExhaust);
  table.Register(PRINT_HIKAKU_TABLE_INCS, &PrintHikakuTableIncs);
  table.Register(PRINT_HIKAKU_TABLE_INCS_MATTER, &PrintHikakuTableIncsMatter);
  // LinesPerPageOf gives the graph kind no page size, so FillHikakuTablePrintInfo leaves its
  // request unfilled.
  table.Register(PRINT_HIKAKU_GRAPH, &PrintHikakuGraph);
}
