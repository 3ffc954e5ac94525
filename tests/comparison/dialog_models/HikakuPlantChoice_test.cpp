// The facility choice of the comparison set-ups on the 2023 fixture page: its display, the
// question when the prefecture changes, and the picker's refusal.
#include "comparison/dialog_models/HikakuPlantChoice.h"

#include <gtest/gtest.h>

#include "../comparison_fixture.h"
#include "comparison_setup_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"

namespace {

using comparison_test::ComparedPages;
using comparison_test::RecordedMessages;
using platform::MessageResult;

// These are prefecture indexes in the 2023 fixture page's prefecture table. The plant codes below
// are facilities of that page.
constexpr int kHokkaido = 0;
constexpr int kTokyo = 1;
const std::string kSapporo = "E0100000000001-23";   // 会社Ａ 札幌工場
const std::string kHakodate = "E0100000000003-23";  // 食品Ｃ 函館工場
const std::string kShinjuku = "E1300000000022-23";  // 東京都

class HikakuPlantChoiceTest : public ::testing::Test {
 protected:
  // Builds a choice on fixture page 0, using that page's prefecture table, the given prefecture
  // index and the chosen codes.
  HikakuPlantChoice Choice(int pref, std::vector<std::string> plants) {
    return HikakuPlantChoice(&pages_.Page(0), pages_.Page(0).GetHikakuItem().m_mstPref, pref,
                             std::move(plants));
  }

  ComparedPages pages_{{2023}};
  RecordedMessages messages_;
};

}  // namespace

// The display joins the names found under the prefecture with CRLF, in the order the codes were
// given. Codes not found are kept as long as any code is found; when none is found the list is
// emptied.
TEST_F(HikakuPlantChoiceTest, DisplayNamesTheFacilitiesFoundUnderThePrefecture) {
  const struct {
    std::vector<std::string> plants;
    const char* shown;
    std::vector<std::string> kept;
  } cases[] = {
      {{kHakodate, kSapporo}, "食品Ｃ 函館工場\r\n会社Ａ 札幌工場", {kHakodate, kSapporo}},
      // One chosen under another prefecture is left out of the display.
      {{kShinjuku, kSapporo}, "会社Ａ 札幌工場", {kShinjuku, kSapporo}},
      // None found: the list is emptied.
      {{kShinjuku}, "条件指定なし", {}},
      {{}, "条件指定なし", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const HikakuPlantChoice choice = Choice(kHokkaido, c.plants);
    EXPECT_EQ(choice.GetText(), c.shown);
    EXPECT_EQ(choice.GetPlants(), c.kept);
  }
  EXPECT_TRUE(messages_.Shown().empty());
}

// While facilities are chosen, changing the prefecture asks a Yes/No question. The queued answers
// are used in order: No returns false and keeps the prefecture and facilities, and Yes switches
// the prefecture and clears them.
TEST_F(HikakuPlantChoiceTest, ChangingThePrefectureAsksBeforeTheFacilitiesGo) {
  HikakuPlantChoice choice = Choice(kHokkaido, {kSapporo});
  messages_.Answer(MessageResult::No);
  EXPECT_FALSE(choice.ChoosePrefecture(kTokyo));
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].caption, "VIZI ぽるもん 確認");
  EXPECT_EQ(messages_.Shown()[0].text, "選択した事業所をクリアします。よろしいですか？");
  EXPECT_EQ(messages_.Shown()[0].icon, platform::MessageIcon::Question);
  EXPECT_EQ(messages_.Shown()[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(choice.GetPrefIndex(), kHokkaido);
  EXPECT_EQ(choice.GetText(), "会社Ａ 札幌工場");

  messages_.Answer(MessageResult::Yes);
  EXPECT_TRUE(choice.ChoosePrefecture(kTokyo));
  EXPECT_EQ(choice.GetPrefIndex(), kTokyo);
  EXPECT_TRUE(choice.GetPlants().empty());
  EXPECT_EQ(choice.GetText(), "条件指定なし");

  // Without chosen facilities nothing is asked.
  EXPECT_TRUE(choice.ChoosePrefecture(kHokkaido));
  // The count stays at two: the second change asked nothing because the list was already empty.
  EXPECT_EQ(messages_.Shown().size(), 2u);
  EXPECT_EQ(choice.GetPrefIndex(), kHokkaido);
}

// Tokyo can be picked from even with nothing chosen. Index -1 refuses and shows one information
// message.
TEST_F(HikakuPlantChoiceTest, PickingNeedsFacilitiesInThePrefecture) {
  EXPECT_TRUE(Choice(kTokyo, {}).CanPick());
  EXPECT_TRUE(messages_.Shown().empty());
  // No prefecture chosen in the list.
  EXPECT_FALSE(Choice(-1, {}).CanPick());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].caption, "VIZI ぽるもん");
  EXPECT_EQ(messages_.Shown()[0].text, "選択できる事業所はありません。");
  EXPECT_EQ(messages_.Shown()[0].icon, platform::MessageIcon::Information);

  HikakuPlantChoice choice = Choice(kHokkaido, {kSapporo});
  // Clear empties the list and resets the text without asking anything.
  choice.Clear();
  EXPECT_TRUE(choice.GetPlants().empty());
  EXPECT_EQ(choice.GetText(), "条件指定なし");
}
