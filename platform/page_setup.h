#pragma once
// A print's page setup as the print dialog leaves it: the paper upright and its margins as
// the page setup holds them, on the sides of the upright paper, all in millimetres, and how
// the page is turned on the paper. Toolkit-free.

namespace platform {

enum class PageOrientation { Portrait, Landscape, ReversePortrait, ReverseLandscape };

struct PageSetup {
  double paperWidth = 0;  // upright
  double paperHeight = 0;
  double topMargin = 0;  // of the upright paper
  double bottomMargin = 0;
  double leftMargin = 0;
  double rightMargin = 0;
  PageOrientation orientation = PageOrientation::Portrait;
};

}  // namespace platform
