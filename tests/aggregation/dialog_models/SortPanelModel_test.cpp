/*
 * Tests the sort panel of the aggregation band. The model is built with a key count, and InitPanel
 * with the item count sets its captions and top-count text. Each press or click returns a
 * PanelReport for the caller to act on. A SORT report carries the direction and key, and a COUNT
 * report carries the number of items to show.
 */
#include "aggregation/dialog_models/SortPanelModel.h"

#include <gtest/gtest.h>

namespace {

// The aggregation band's eleven keys.
constexpr int kAggregationKeys = 11;

// The keys whose △ and ▽ read filled, as "key+" / "key-".
std::vector<std::string> Marked(const SortPanelModel& model) {
  // Collects each key whose filled triangle shows, and also checks that every caption is one of
  // its two forms.
  std::vector<std::string> marked;
  for (int key = 0; key < model.GetSortKeyCount(); ++key) {
    if (model.AscendingCaption(key) == "▲") marked.push_back(std::to_string(key) + "+");
    if (model.DescendingCaption(key) == "▼") marked.push_back(std::to_string(key) + "-");
    EXPECT_TRUE(model.AscendingCaption(key) == "△" || model.AscendingCaption(key) == "▲");
    EXPECT_TRUE(model.DescendingCaption(key) == "▽" || model.DescendingCaption(key) == "▼");
  }
  return marked;
}

}  // namespace

TEST(SortPanelModelTest, StartsInCodeOrderWithEveryItemShown) {
  SortPanelModel model(kAggregationKeys);
  model.InitPanel(47);
  // After InitPanel only key 0 ascending is filled, the count reads the item count, and the box is
  // unticked.
  EXPECT_EQ(Marked(model), std::vector<std::string>{"0+"});
  EXPECT_EQ(model.m_strTopCount, "47");
  EXPECT_FALSE(model.IsTopCountTicked());
  EXPECT_TRUE(model.IsTopCountEditable());
}

TEST(SortPanelModelTest, SortButtonAsksForItsOrderAndIsTheOnlyOneMarked) {
  SortPanelModel model(kAggregationKeys);
  model.InitPanel(47);
  // ▽ of 廃棄物.
  EXPECT_EQ(model.PressSortButton(-1, 7), (PanelReport{PanelReport::SORT, -1, 7}));
  EXPECT_EQ(Marked(model), std::vector<std::string>{"7-"});
  // △ of 届出数.
  EXPECT_EQ(model.PressSortButton(+1, 10), (PanelReport{PanelReport::SORT, +1, 10}));
  EXPECT_EQ(Marked(model), std::vector<std::string>{"10+"});
}

TEST(SortPanelModelTest, TopCountStaysBetweenOneAndTheItems) {
  const struct {
    int items;
    const char* typed;
    const char* kept;
  } cases[] = {
      {47, "", "1"},   {47, "0", "1"},    {47, "999", "47"}, {47, "12", "12"},
      {47, "47", "47"}, {1, "5", "1"},
      // No items: nothing to show, and no count past the items.
      {0, "5", "0"},   {0, "", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " " + c.typed);
    SortPanelModel model(kAggregationKeys);
    model.InitPanel(c.items);
    model.m_strTopCount = c.typed;
    model.ClampTopCount();
    EXPECT_EQ(model.m_strTopCount, c.kept);
  }
}

TEST(SortPanelModelTest, TheBoxAppliesTheClampedCountAndUntickingShowsAll) {
  SortPanelModel model(kAggregationKeys);
  model.InitPanel(47);
  model.m_strTopCount = "999";
  // Ticking clamps the field first and reports the clamped count, then locks the field.
  EXPECT_EQ(model.ClickTopCountBox(true), (PanelReport{PanelReport::COUNT, 47, 0}));
  EXPECT_EQ(model.m_strTopCount, "47");
  EXPECT_FALSE(model.IsTopCountEditable());

  // Unticking reports every item and unlocks the field. It leaves the typed text untouched, as
  // "10" below shows.
  EXPECT_EQ(model.ClickTopCountBox(false), (PanelReport{PanelReport::COUNT, 47, 0}));
  EXPECT_TRUE(model.IsTopCountEditable());

  // Enter in the field ticks the box with what was typed.
  model.m_strTopCount = "0";
  // Enter clamps "0" to 1, ticks the box and reports the clamped count.
  EXPECT_EQ(model.PressEnterInTopCount(), (PanelReport{PanelReport::COUNT, 1, 0}));
  EXPECT_TRUE(model.IsTopCountTicked());
  EXPECT_EQ(model.m_strTopCount, "1");
  model.m_strTopCount = "10";
  EXPECT_EQ(model.ClickTopCountBox(false), (PanelReport{PanelReport::COUNT, 47, 0}));
  EXPECT_EQ(model.m_strTopCount, "10");
}

TEST(SortPanelModelTest, NoItemsShowNothing) {
  SortPanelModel model(kAggregationKeys);
  model.InitPanel(0);
  // With no items even Enter reports 0, since the lower bound of 1 gives way to the item count.
  EXPECT_EQ(model.PressEnterInTopCount(), (PanelReport{PanelReport::COUNT, 0, 0}));
  EXPECT_EQ(model.m_strTopCount, "0");
}
