#pragma once
// The page every report is printed on: A4 paper, portrait for the aggregation graphs (print
// kinds 13 to 15) and landscape for every other kind, and a logical page of 2860 x 1990 units
// (1990 x 2860 in portrait) mapped isotropically onto the printable area of the page setup
// (the paper less its margins), origin at the area's top left, x to the right and y downward.
// Toolkit-free.
#include "platform/drawing.h"
#include "platform/page_setup.h"

struct PrintPageSetup {
  bool portrait = false;
  platform::Size logicalPage;  // in the report's logical units
};

// The paper orientation and logical page of print kind `kind` (EPrintKind).
PrintPageSetup PrintPageSetupFor(int kind);

// The printable area, in device pixels, of a device whose paper, turned as printed, measures
// `paper` pixels: the paper less the margins of `setup`, each margin taken from the side of
// the upright paper that the orientation turns to that side of the page (landscape turns the
// paper's foot to the page's left). Whole pixels inside the margins; empty when the margins
// leave nothing or the setup has no paper.
platform::Rect PrintableArea(const platform::PageSetup& setup, platform::Size paper);

// The isotropic mapping of a logical page onto a printable area: one scale for both axes, as
// large as lets the whole logical page fit, the logical origin on the area's top-left corner.
struct PageMapping {
  double scale = 1.0;       // device pixels per logical unit
  platform::Point origin;   // the device position of the logical origin

  // The device position of a logical point.
  platform::Point ToDevice(platform::Point logical) const;
};

// Maps `logicalPage` onto the printable area `printable` (device pixels). An empty area or
// page gives scale 0.
PageMapping MapLogicalPage(platform::Size logicalPage, platform::Rect printable);
