/*
 * Checks what DrawDialogFooter paints for a 590 by 350 dialog on a recording context: the first
 * solid fill counts as the emblem, each line from row 342 down counts as a rule, and the context's
 * state must end equal to a default one.
 */
#include "shell/controls/dialog_footer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/RecordingDrawingContext.h"

namespace {

using Kind = platform::RecordingDrawingContext::Kind;

TEST(DialogFooterTest, EmblemAndRulesSitOnTheBottomEdge) {
  platform::RecordingDrawingContext dc;
  DrawDialogFooter(dc, {590, 350});

  const auto fills = dc.CallsOf(Kind::FillSolidRect);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front().rect, (platform::Rect{0, 312, 79, 341}));

  struct Rule {
    platform::Point from;
    platform::Point to;
    platform::Color color;
    bool operator==(const Rule&) const = default;
  };
  std::vector<Rule> rules;
  for (const auto& line : dc.CallsOf(Kind::Line)) {
    // Lines inside the emblem are its own drawing.
    if (line.from.y < 342) continue;
    rules.push_back({line.from, line.to, line.state.penColor});
  }
  // Rows 342 and 343 share one colour and span x 5 to 585; row 344 has another colour and starts
  // one pixel further right.
  EXPECT_EQ(rules, (std::vector<Rule>{{{5, 342}, {585, 342}, 0xAB8E01},
                                      {{5, 343}, {585, 343}, 0xAB8E01},
                                      {{6, 344}, {586, 344}, 0xA0A0A0}}));
  // The dialog's own drawing state is left as it was.
  EXPECT_EQ(dc.State(), platform::DrawingState());
}

}  // namespace
