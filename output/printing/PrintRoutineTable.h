#pragma once
// The drawing routine of each print kind (EPrintKind). A routine draws one page of its report,
// the view's m_nCurrentPrintPage, on the logical page the view has set up (2860 x 1990 units in
// landscape, 1990 x 2860 in portrait, origin top left), reading the view's print state and the
// store of the current data page. Each report registers its routine when it is built; a kind
// without one prints an empty page. Toolkit-free.
#include <functional>
#include <map>

#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CVelmoraData;

using PrintRoutine =
    std::function<void(ViewPrintState& view, CVelmoraData& store, platform::DrawingContext& dc)>;

class PrintRoutineTable {
 public:
  // Makes `routine` the drawing of `kind`, replacing an earlier one.
  void Register(int kind, PrintRoutine routine);
  // Draws one page of `kind`; false, drawing nothing, when the kind has no routine.
  bool DrawPage(int kind, ViewPrintState& view, CVelmoraData& store,
                platform::DrawingContext& dc) const;

 private:
  std::map<int, PrintRoutine> routines_;
};
