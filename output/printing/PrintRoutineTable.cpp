/*
 * Keeps one routine per kind in a map; DrawPage looks the kind up and calls its routine, treating
 * an empty function like a missing one.
 */
#include "output/printing/PrintRoutineTable.h"

#include <utility>

void PrintRoutineTable::Register(int kind, PrintRoutine routine) {
  routines_[kind] = std::move(routine);
}

bool PrintRoutineTable::DrawPage(int kind, ViewPrintState& view, CVelmoraData& store,
                                 platform::DrawingContext& dc) const {
  const auto found = routines_.find(kind);
  if (found == routines_.end() || !found->second) return false;
  found->second(view, store, dc);
  return true;
}
