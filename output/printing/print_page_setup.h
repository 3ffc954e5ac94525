#pragma once
// The page every report is printed on: A4 paper, portrait for the aggregation graphs (print
// kinds 13 to 15) and landscape for every other kind, and a logical page of 2860 x 1990 units
// (1990 x 2860 in portrait) mapped isotropically onto the printable area of the device, origin
// at its top left, x to the right and y downward. Toolkit-free.
#include "platform/drawing.h"

struct PrintPageSetup {
  bool portrait = false;
  platform::Size logicalPage;  // in the report's logical units
};

// The paper orientation and logical page of print kind `kind` (EPrintKind).
PrintPageSetup PrintPageSetupFor(int kind);

// The isotropic mapping of a logical page onto a printable area: one scale for both axes, as
// large as lets the whole logical page fit, the logical origin on the area's top-left corner.
struct PageMapping {
  double scale = 1.0;        // device pixels per logical unit
  platform::Size deviceExtent;  // the logical page's size on the device

  // The device position of a logical point.
  platform::Point ToDevice(platform::Point logical) const;
};

// Maps `logicalPage` onto a printable area of `printable` device pixels. An empty area or page
// gives scale 0.
PageMapping MapLogicalPage(platform::Size logicalPage, platform::Size printable);
