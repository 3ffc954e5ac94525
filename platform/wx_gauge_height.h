#pragma once
// A progress bar as high as its window: some desktop themes draw the bar as a thin line
// whatever the window's height.
class wxGauge;

namespace platform {

// Lets the bar and its trough fill the gauge's height.
void FillGaugeHeight(wxGauge& gauge);

}  // namespace platform
