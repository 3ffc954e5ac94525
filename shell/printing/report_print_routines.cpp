/*
 * Fills the view's print table with one drawing routine per print kind. PrintListMatter,
 * PrintNotificationForm and PrintListJigyosyo take one kind each, the three table kinds share
 * PrintSyukeiTable, the three graph kinds share PrintSyukeiGraph, and RegisterHikakuPrintRoutines
 * adds the comparison kinds.
 */
#include "shell/printing/report_print_routines.h"

#include "aggregation/printing/syukei_graph_print.h"
#include "aggregation/printing/syukei_table_print.h"
#include "comparison/printing/hikaku_print_routines.h"
#include "datastore/store/COutputSettings.h"
#include "output/printing/notification_form.h"
#include "output/printing/search_result_list.h"

void RegisterReportPrintRoutines(PrintRoutineTable& table) {
  table.Register(PRINT_LIST_MATTER, &PrintListMatter);
  table.Register(PRINT_FORM_JIGYOSYO, &PrintNotificationForm);
  table.Register(PRINT_LIST_JIGYOSYO, &PrintListJigyosyo);
  for (const int kind : {PRINT_SYUKEI_TABLE_EXHAUST, PRINT_SYUKEI_TABLE_INDUSTRY,
                         PRINT_SYUKEI_TABLE_MATTER}) {
    table.Register(kind, &PrintSyukeiTable);
  }
  for (const int kind : {PRINT_SYUKEI_GRAPH_EXHAUST, PRINT_SYUKEI_GRAPH_INDUSTRY,
                         PRINT_SYUKEI_GRAPH_MATTER}) {
    table.Register(kind, &PrintSyukeiGraph);
  }
  RegisterHikakuPrintRoutines(table);
}
