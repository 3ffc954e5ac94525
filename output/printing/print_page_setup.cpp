/*
 * Works out a report's page geometry in three stages. The print kind gives the orientation and the
 * logical page size. The page setup's paper size and margins give the printable rectangle in
 * device pixels. A single scale then maps logical units onto that rectangle. The rectangle from
 * PrintableArea is the input of MapLogicalPage, and the PageMapping it returns places each logical
 * point through ToDevice.
 */
#include "output/printing/print_page_setup.h"

#include <algorithm>
#include <cmath>

#include "datastore/store/COutputSettings.h"

namespace {

constexpr platform::Size kLandscapePage{2860, 1990};
constexpr platform::Size kPortraitPage{1990, 2860};

// Whole device pixels; the small allowance keeps a product like 2860 * (1000 / 2860) at 1000.
constexpr double kAllowance = 1e-9;

// Rounding down keeps every point of the whole logical page inside the scaled area. The allowance
// stops a product that is whole up to floating-point error from dropping a pixel.
int Scaled(int logical, double scale) {
  return static_cast<int>(std::floor(logical * scale + kAllowance));
}

// The margins on the sides of the page as printed, in millimetres.
struct PageMargins {
  double left;
  double top;
  double right;
  double bottom;
};

// Each orientation turns the upright paper a quarter further: landscape brings its foot to
// the page's left and its left side to the top.
PageMargins MarginsOnPage(const platform::PageSetup& setup) {
  // Portrait leaves the switch with a break and uses the unturned margins after it, as does any
  // value that no case names.
  switch (setup.orientation) {
    case platform::PageOrientation::Landscape:
      return {setup.bottomMargin, setup.leftMargin, setup.topMargin, setup.rightMargin};
    case platform::PageOrientation::ReversePortrait:
      return {setup.rightMargin, setup.bottomMargin, setup.leftMargin, setup.topMargin};
    case platform::PageOrientation::ReverseLandscape:
      return {setup.topMargin, setup.rightMargin, setup.bottomMargin, setup.leftMargin};
    case platform::PageOrientation::Portrait: break;
  }
  return {setup.leftMargin, setup.topMargin, setup.rightMargin, setup.bottomMargin};
}

}  // namespace

PrintPageSetup PrintPageSetupFor(int kind) {
  const bool portrait = kind == PRINT_SYUKEI_GRAPH_EXHAUST || kind == PRINT_SYUKEI_GRAPH_INDUSTRY ||
                        kind == PRINT_SYUKEI_GRAPH_MATTER;
  return {portrait, portrait ? kPortraitPage : kLandscapePage};
}

platform::Rect PrintableArea(const platform::PageSetup& setup, platform::Size paper) {
  // In landscape the paper's height runs across the page, so the millimetre sizes swap before
  // pixels per millimetre are taken. For example, A4 turned on 3508 x 2480 pixels gives 297 mm
  // across, about 11.81 pixels per mm.
  const bool turned = setup.orientation == platform::PageOrientation::Landscape ||
                      setup.orientation == platform::PageOrientation::ReverseLandscape;
  const double width = turned ? setup.paperHeight : setup.paperWidth;
  const double height = turned ? setup.paperWidth : setup.paperHeight;
  // A setup without a paper size gives an empty rectangle instead of dividing by zero.
  if (width <= 0 || height <= 0) return {};
  const double pixelsPerMmAcross = paper.width / width;
  const double pixelsPerMmDown = paper.height / height;
  const PageMargins margins = MarginsOnPage(setup);
  // Left and top round up, and right and bottom round down, so the area holds only whole pixels
  // that lie inside the margins.
  const platform::Rect area{
      static_cast<int>(std::ceil(margins.left * pixelsPerMmAcross - kAllowance)),
      static_cast<int>(std::ceil(margins.top * pixelsPerMmDown - kAllowance)),
      static_cast<int>(std::floor(paper.width - margins.right * pixelsPerMmAcross + kAllowance)),
      static_cast<int>(std::floor(paper.height - margins.bottom * pixelsPerMmDown + kAllowance))};
  // Margins that meet or cross each other leave an empty area.
  if (area.Width() <= 0 || area.Height() <= 0) return {};
  return area;
}

platform::Point PageMapping::ToDevice(platform::Point logical) const {
  return {origin.x + Scaled(logical.x, scale), origin.y + Scaled(logical.y, scale)};
}

PageMapping MapLogicalPage(platform::Size logicalPage, platform::Rect printable) {
  PageMapping mapping;
  if (logicalPage.width <= 0 || logicalPage.height <= 0 || printable.Width() <= 0 ||
      printable.Height() <= 0) {
    // Scale 0 makes ToDevice map every logical point onto the origin.
    mapping.scale = 0.0;
    return mapping;
  }
  // Taking the smaller ratio lets the whole page fit. A 2860 x 1990 page in a 3300 x 2100 area
  // gives min(1.154, 1.055) = 1.055, so the page fills the height and leaves about 282 pixels
  // unused at the right.
  mapping.scale = std::min(static_cast<double>(printable.Width()) / logicalPage.width,
                           static_cast<double>(printable.Height()) / logicalPage.height);
  mapping.origin = {printable.left, printable.top};
  return mapping;
}
