#include "output/printing/print_page_setup.h"

#include <algorithm>
#include <cmath>

#include "datastore/store/COutputSettings.h"

namespace {

constexpr platform::Size kLandscapePage{2860, 1990};
constexpr platform::Size kPortraitPage{1990, 2860};

// Whole device pixels; the small allowance keeps a product like 2860 * (1000 / 2860) at 1000.
int Scaled(int logical, double scale) {
  return static_cast<int>(std::floor(logical * scale + 1e-9));
}

}  // namespace

PrintPageSetup PrintPageSetupFor(int kind) {
  const bool portrait = kind == PRINT_SYUKEI_GRAPH_EXHAUST || kind == PRINT_SYUKEI_GRAPH_INDUSTRY ||
                        kind == PRINT_SYUKEI_GRAPH_MATTER;
  return {portrait, portrait ? kPortraitPage : kLandscapePage};
}

platform::Point PageMapping::ToDevice(platform::Point logical) const {
  return {Scaled(logical.x, scale), Scaled(logical.y, scale)};
}

PageMapping MapLogicalPage(platform::Size logicalPage, platform::Size printable) {
  PageMapping mapping;
  if (logicalPage.width <= 0 || logicalPage.height <= 0 || printable.width <= 0 ||
      printable.height <= 0) {
    mapping.scale = 0.0;
    return mapping;
  }
  mapping.scale = std::min(static_cast<double>(printable.width) / logicalPage.width,
                           static_cast<double>(printable.height) / logicalPage.height);
  mapping.deviceExtent = {Scaled(logicalPage.width, mapping.scale),
                          Scaled(logicalPage.height, mapping.scale)};
  return mapping;
}
