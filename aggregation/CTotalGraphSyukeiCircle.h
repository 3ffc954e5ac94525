#pragma once
// The pie of one area of a destination result: the six media as slices of the area's total,
// each labelled "name share%" on one of twenty places around the pie with a leader line to
// its slice, and a legend with the six amounts. A negative amount counts as 0 in the shares
// and angles, so the slices always add up to the whole pie.
#include <string>

#include "aggregation/CTotalGraphSyukei.h"

class CTotalDataSyukeiExhaust;

class CTotalGraphSyukeiCircle : public CTotalGraphSyukei {
 public:
  // Binds to area `column` of the destination result and lays out the labels for the pie of
  // `style`; `dc` only measures the label texts. `names` are the six medium names.
  void SetData(platform::DrawingContext& dc, const CTotalDataSyukeiExhaust& result, int column,
               const char* const names[MEDIUM_COUNT], const SyukeiGraphStyle& style);

  void Draw(platform::DrawingContext& dc, platform::Point origin,
            const SyukeiGraphStyle& style) const override;

  // The label place (0 to 19) of slice k: five per quarter of the pie, clockwise from twelve
  // o'clock. `middleAngles` are the slices' middle angles in degrees, clockwise from twelve
  // o'clock.
  static void AssignLabelSlots(const double middleAngles[MEDIUM_COUNT], int slots[MEDIUM_COUNT]);

  int m_bEmpty = 0;  // 1 when all six shares are 0: an empty circle without labels
  double m_dAmount[MEDIUM_COUNT] = {};
  double m_dShare[MEDIUM_COUNT] = {};  // percent of the area's total, negatives as 0
  // Relative to the block's origin.
  platform::Point m_ptLabel[MEDIUM_COUNT];     // anchor of the label text
  platform::Point m_ptLineEnd[MEDIUM_COUNT];   // far end of the underline
  platform::Point m_ptLineKnee[MEDIUM_COUNT];  // near end of the underline, below the anchor
  platform::Point m_ptSlice[MEDIUM_COUNT];     // 0.9 of the radius on the slice's middle
  std::string m_strName[MEDIUM_COUNT];
  std::string m_strLabel[MEDIUM_COUNT];  // name, share as the table prints it, "%"
};
