#include "shell/pages/ListControlModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/RecordingDrawingContext.h"
#include "platform/shared_resources.h"

namespace {

using Area = ListControlModel::Hit::Area;
using Hit = ListControlModel::Hit;
using Kind = platform::RecordingDrawingContext::Kind;

// The facility list's columns: right edges 28, 148, 238, 318, 443, 543, 668, 728, 853, 933,
// 993, 1073.
constexpr int kWidths[] = {28, 120, 90, 80, 125, 100, 125, 60, 125, 80, 60, 80};

// Header 20 high, lines 18 high, ten whole lines and part of an eleventh in view.
ListControlModel FacilityList(int count) {
  ListControlModel model;
  for (int column = 0; column < 12; ++column) {
    model.InsertColumn(column, ListColumn{"title", kWidths[column]});
  }
  model.SetMetrics(20, 18);
  model.SetViewSize(800, 20 + 18 * 10 + 5);
  model.SetItemCount(count);
  return model;
}

// Answers every cell from a table (or "L<line>C<column>") and remembers what it was asked.
class RecordingOwnerData : public ListOwnerData {
 public:
  void GetCellText(int line, int column, std::string& text) override {
    asked.insert({line, column});
    const auto found = texts.find({line, column});
    text = found != texts.end() ? found->second
                                : "L" + std::to_string(line) + "C" + std::to_string(column);
  }
  bool IsLineChecked(int line) override {
    checkAsked.insert(line);
    return checked.count(line) > 0;
  }

  std::map<std::pair<int, int>, std::string> texts;
  std::set<int> checked;
  std::set<std::pair<int, int>> asked;
  std::set<int> checkAsked;
};

TEST(ListControlModelTest, HitTest) {
  ListControlModel model = FacilityList(5);
  struct Case {
    const char* name;
    platform::Point point;
    Hit hit;
  };
  const std::vector<Case> cases = {
      {"header of the check column", {10, 5}, {Area::Header, -1, 0}},
      {"divider of the check column", {26, 5}, {Area::Divider, -1, 0}},
      {"divider of column 1, from column 2's side", {151, 5}, {Area::Divider, -1, 1}},
      {"divider of column 2", {240, 10}, {Area::Divider, -1, 2}},
      {"header of column 3", {300, 10}, {Area::Header, -1, 3}},
      {"header at the view's right edge", {799, 10}, {Area::Header, -1, 8}},
      {"check box of line 0", {10, 25}, {Area::CheckBox, 0, 0}},
      {"check column beside the box", {24, 25}, {Area::Line, 0, 0}},
      {"cell of line 3", {200, 20 + 18 * 3 + 1}, {Area::Line, 3, 2}},
      {"below the last line", {200, 20 + 18 * 5 + 1}, {}},
      {"outside the view", {900, 30}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.HitTest(c.point), c.hit) << c.name;
  }
  EXPECT_FALSE(ListControlModel::IsResizableColumn(0));
  EXPECT_FALSE(ListControlModel::IsResizableColumn(1));
  EXPECT_TRUE(ListControlModel::IsResizableColumn(2));

  // A column of width 0 sits on its left neighbour's divider and is the one grabbed there, so
  // it can be pulled open again.
  model.SetColumnWidth(5, 0);
  EXPECT_EQ(model.HitTest({445, 5}), (Hit{Area::Divider, -1, 5}));
  // Scrolled 100 pixels to the right.
  model.ScrollToX(100);
  EXPECT_EQ(model.HitTest({50, 5}), (Hit{Area::Divider, -1, 1}));
  EXPECT_EQ(model.HitTest({100, 30}), (Hit{Area::Line, 0, 2}));
}

TEST(ListControlModelTest, AMillionLinesAskOnlyForTheVisibleCells) {
  ListControlModel model = FacilityList(1'000'000);
  EXPECT_EQ(model.GetLinesPerPage(), 10);

  RecordingOwnerData data;
  platform::RecordingDrawingContext dc;
  std::vector<ListDecoration> decorations;
  model.Paint(dc, data, ListColors(), g_fontGothic12, false, decorations);
  // Lines 0 to 10 (the eleventh in part), columns 1 to 8 (column 8 starts at 728 < 800).
  std::set<int> lines;
  std::set<int> columns;
  for (const auto& [line, column] : data.asked) {
    lines.insert(line);
    columns.insert(column);
  }
  EXPECT_EQ(lines.size(), 11u);
  EXPECT_EQ(*lines.rbegin(), 10);
  EXPECT_EQ(columns, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(data.checkAsked.size(), 11u);

  // Scrolled to the end, the last line is the last one shown.
  EXPECT_TRUE(model.ScrollToLine(INT_MAX));
  EXPECT_EQ(model.GetTopLine(), 999'990);
  data.asked.clear();
  decorations.clear();
  model.Paint(dc, data, ListColors(), g_fontGothic12, false, decorations);
  lines.clear();
  for (const auto& asked : data.asked) lines.insert(asked.first);
  EXPECT_EQ(*lines.begin(), 999'990);
  EXPECT_EQ(*lines.rbegin(), 999'999);
  EXPECT_EQ(decorations.size(), 10u);
  EXPECT_FALSE(model.ScrollToLine(model.GetTopLine() + 1));

  // Scrolled sideways, only the columns in view are asked for.
  model.ScrollToX(model.GetMaxScrollX());
  EXPECT_EQ(model.GetScrollX(), 1073 - 800);
  data.asked.clear();
  model.Paint(dc, data, ListColors(), g_fontGothic12, false, decorations);
  columns.clear();
  for (const auto& asked : data.asked) columns.insert(asked.second);
  EXPECT_EQ(*columns.begin(), 3);  // column 3 spans 238 to 318, in view from 273
  EXPECT_EQ(*columns.rbegin(), 11);
}

std::vector<int> Selected(const ListControlModel& model) {
  std::vector<int> lines;
  for (int line = model.GetNextSelected(-1); line >= 0; line = model.GetNextSelected(line)) {
    lines.push_back(line);
  }
  return lines;
}

TEST(ListControlModelTest, SelectionByClicks) {
  ListControlModel model = FacilityList(1'000'000);
  EXPECT_TRUE(model.ClickLine(5, false, false));
  EXPECT_EQ(Selected(model), (std::vector<int>{5}));
  EXPECT_FALSE(model.ClickLine(5, false, false));  // nothing changes
  EXPECT_TRUE(model.ClickLine(8, false, true));    // Control adds
  EXPECT_EQ(Selected(model), (std::vector<int>{5, 8}));
  EXPECT_TRUE(model.ClickLine(2, true, false));  // Shift: from the anchor 8 down to 2
  EXPECT_EQ(Selected(model), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(model.GetFocusLine(), 2);
  EXPECT_TRUE(model.ClickLine(999'999, true, false));
  EXPECT_EQ(model.GetSelectedCount(), 999'992);

  // A right click keeps a selection it falls into and replaces one it misses.
  EXPECT_FALSE(model.RightClickLine(10));
  EXPECT_EQ(model.GetSelectedCount(), 999'992);
  EXPECT_EQ(model.GetFocusLine(), 10);
  EXPECT_TRUE(model.RightClickLine(3));
  EXPECT_EQ(Selected(model), (std::vector<int>{3}));

  EXPECT_FALSE(model.ClickNowhere(true));
  EXPECT_TRUE(model.ClickNowhere(false));
  EXPECT_EQ(model.GetSelectedCount(), 0);
  EXPECT_FALSE(model.ClickNowhere(false));
}

TEST(ListControlModelTest, SelectionByKeys) {
  ListControlModel model = FacilityList(100);
  EXPECT_TRUE(model.MoveFocus(4, false, false));
  EXPECT_TRUE(model.MoveFocus(6, true, false));
  EXPECT_EQ(Selected(model), (std::vector<int>{4, 5, 6}));
  // Control moves the focus alone, scrolling it into view.
  EXPECT_FALSE(model.MoveFocus(20, false, true));
  EXPECT_EQ(model.GetFocusLine(), 20);
  EXPECT_EQ(model.GetTopLine(), 11);
  EXPECT_EQ(Selected(model), (std::vector<int>{4, 5, 6}));
  // Past the end stops at the last line.
  EXPECT_TRUE(model.MoveFocus(500, false, false));
  EXPECT_EQ(Selected(model), (std::vector<int>{99}));
  EXPECT_EQ(model.GetTopLine(), 90);
}

TEST(ListControlModelTest, FewerLinesDropWhatLayBeyond) {
  ListControlModel model = FacilityList(100);
  model.ClickLine(2, false, false);
  model.ClickLine(60, false, true);
  model.ScrollToLine(80);
  model.SetItemCount(50);
  EXPECT_EQ(Selected(model), (std::vector<int>{2}));
  EXPECT_EQ(model.GetFocusLine(), -1);
  EXPECT_EQ(model.GetTopLine(), 40);
  model.SetItemCount(0);
  EXPECT_EQ(model.GetSelectedCount(), 0);
  EXPECT_EQ(model.GetTopLine(), 0);
  EXPECT_FALSE(model.MoveFocus(0, false, false));
}

TEST(ListControlModelTest, PaintDrawsCellsMarksCheckBoxesAndHeaderImages) {
  ListControlModel model = FacilityList(3);
  model.SetColumnWidth(5, 0);
  model.SetColumnHeader(0, " ", false, 2, false);     // check-all image, left of the title
  model.SetColumnHeader(3, "提出先", false, 0, true);  // sort mark, right of the title
  model.ClickLine(1, false, false);
  RecordingOwnerData data;
  data.texts[{0, 2}] = "*環境大臣";
  data.texts[{1, 2}] = "*環境大臣";
  data.checked = {1};
  ListColors colors;
  colors.highlightText = 0x222222;
  colors.text = 0x111111;

  platform::RecordingDrawingContext dc;
  std::vector<ListDecoration> decorations;
  model.Paint(dc, data, colors, g_fontGothic12, true, decorations);

  // A marked value is red without its star, except on the selected line.
  std::map<int, platform::Color> markedColors;
  for (const auto& call : dc.CallsOf(Kind::DrawText)) {
    if (call.text == "環境大臣") markedColors[call.rect.top] = call.state.textColor;
  }
  EXPECT_EQ(markedColors, (std::map<int, platform::Color>{{22, g_colorNegative},
                                                          {40, colors.highlightText}}));
  // The hidden column is never asked for.
  EXPECT_EQ(data.asked.count({0, 5}), 0u);
  // The blank title of the narrow check-box column draws nothing, not even a cut "...".
  for (const auto& call : dc.CallsOf(Kind::DrawText)) {
    if (call.rect.top >= model.GetHeaderHeight()) continue;
    EXPECT_GE(call.rect.left, model.GetHeaderRect(1).left) << call.text;
  }

  using Decoration = ListDecoration;
  EXPECT_EQ(decorations, (std::vector<Decoration>{
                             {Decoration::Kind::HeaderImage, {4, 2, 20, 18}, false, 2},
                             // After "提出先" (36 wide) in the text box that starts at 244.
                             {Decoration::Kind::HeaderImage, {284, 2, 300, 18}, false, 0},
                             {Decoration::Kind::CheckBox, {4, 21, 20, 37}, false, -1},
                             {Decoration::Kind::CheckBox, {4, 39, 20, 55}, true, -1},
                             {Decoration::Kind::CheckBox, {4, 57, 20, 73}, false, -1},
                         }));

  // The focus frame marks the focused line while the list has the focus.
  const auto frames = dc.CallsOf(Kind::Rectangle);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].rect, (platform::Rect{0, 38, 973, 56}));
  EXPECT_EQ(frames[0].state.penStyle, platform::PenStyle::Dot);
}

TEST(ListControlModelTest, FitColumnWidthMeasuresTheVisibleTexts) {
  ListControlModel model = FacilityList(3);
  RecordingOwnerData data;
  data.texts[{0, 4}] = "abc";
  data.texts[{1, 4}] = "*abcdef";  // the star is not drawn, so it does not count
  data.texts[{2, 4}] = "ab";
  platform::RecordingDrawingContext dc;
  model.FitColumnWidth(dc, data, 4, g_fontGothic12);
  EXPECT_EQ(model.GetColumnWidth(4), 36 + 12);
  // Without lines the width stays.
  ListControlModel empty = FacilityList(0);
  empty.FitColumnWidth(dc, data, 4, g_fontGothic12);
  EXPECT_EQ(empty.GetColumnWidth(4), 125);
}

}  // namespace
