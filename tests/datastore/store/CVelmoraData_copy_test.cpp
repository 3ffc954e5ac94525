/*
 * Checks the tab-separated text that the list copy jobs build from highlighted entries. A helper
 * marks entries in the facility or row list, sets the matching selected count, runs the copy job
 * to JOB_DONE and takes its text once. Every expected line ends in CR LF, and a substance line
 * begins with its facility's fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datastore/store/CVelmoraData.h"
#include "list_jobs_fixture.h"

namespace {

// Highlights the given entries of one list, runs its copy job and takes the text.
std::string Copy(CVelmoraData& store, bool plantList, const std::vector<int>& entries) {
  for (const int entry : entries) {
    if (plantList) {
      store.SetPlantListValue(LIST_SELECTED, entry, 1);
    } else {
      store.SetRowListValue(LIST_SELECTED, entry, 1);
    }
  }
  // The count is set apart from the flags; here it always equals the number of entries marked.
  if (plantList) {
    store.SetSelectedPlantCount(static_cast<int>(entries.size()));
  } else {
    store.SetSelectedRowCount(static_cast<int>(entries.size()));
  }
  EXPECT_TRUE(plantList ? store.StartCopyPlantList() : store.StartCopyRowList());
  EXPECT_EQ(WaitForJob(store), JOB_DONE);
  std::string text;
  // Even an empty copy is expected to hand over its text, so the take must succeed here.
  EXPECT_TRUE(store.TakeCopyText(text));
  return text;
}

// The line ends in a tab, so the substance fields of a row line follow on directly.
const std::string kFacility0 =
    "00001000000000001\t経済産業大臣\t北海道経済産業局\t会社Ａ\t札幌工場\t0600001\t"
    "北海道札幌市北一条\t2\t50\t0500\t金属鉱業\t";
const std::string kFacility2 =
    "00001000000000003\t国土交通大臣\t未登録局\t食品Ｃ\t函館工場\t0400001\t"
    "北海道函館市若松町\t1\t250\t1200\t食料品製造業\t";

TEST(ClipboardCopy, FacilityLinesHoldTheTwelveFieldsEachFollowedByATab) {
  CVelmoraData store;
  ASSERT_TRUE(ImportListJobsData(store, 2015));
  EXPECT_EQ(Copy(store, true, {0, 2}), kFacility0 + "\r\n" + kFacility2 + "\r\n");
}

// After 2022 the corporate number follows the company. The plant name is a quoted field with
// a comma and a doubled quote; the town holds a TAB, which would split the cell.
TEST(ClipboardCopy, FacilityLinesOf2023HoldTheCorporateNumber) {
  CVelmoraData store;
  ASSERT_TRUE(ImportListJobsData(store, 2023));
  // The expected text has the quotes removed, the doubled quote as one, and the town's TAB as a
  // space.
  EXPECT_EQ(Copy(store, true, {3}),
            "00002000000000004\t経済産業大臣\t関東経済産業局\tアイ工業\t123456789013\t"
            "アイ,第一\"事業所\t100-0001\t東京都千代田区丸の 内\t1\t9\t2000\t化学工業\t\r\n");
}

TEST(ClipboardCopy, SubstanceLinesOfTheWideLayoutEndWithTheLastWasteKind) {
  CVelmoraData store;
  ASSERT_TRUE(ImportListJobsData(store, 2015));
  // Row 1: sewage plant, off-site 0, no disposal method, waste kind 02.
  std::string wasteFlags;
  // Eighteen waste kinds, each a tab and a flag: index 1, kind 02, is 1 and the other seventeen
  // are 2.
  for (int kind = 0; kind < 18; ++kind) {
    wasteFlags += kind == 1 ? "\t1" : "\t2";
  }
  EXPECT_EQ(Copy(store, false, {1}), kFacility0 + "2\t物質2\t9.5\t0\t0\t0\t0\t札幌下水処理場\t0" +
                                         "\t2\t2\t2\t2\t2\t2\t2" + wasteFlags + "\r\n");
}

TEST(ClipboardCopy, SubstanceLinesOfTheNarrowLayoutEndWithTheOffsiteTransfer) {
  CVelmoraData store;
  ASSERT_TRUE(ImportListJobsData(store, 2005));
  const std::string facility =
      "00001000000000001\t経済産業大臣\t北海道経済産業局\t会社Ａ\t札幌工場\t0600001\t"
      "北海道札幌市北一条\t2\t50\t0500\t金属鉱業\t";
  EXPECT_EQ(Copy(store, false, {0, 4}),
            facility + "1\t物質1\t10\t0\t0\t0\t0\t5\r\n" +
                "00001000000000003\t国土交通大臣\t未登録局\t食品Ｃ\t函館工場\t0400001\t"
                "北海道函館市若松町\t1\t250\t1200\t食料品製造業\t" +
                "2\t物質2\t20\t0\t0\t0\t0\t1\r\n");
}

TEST(ClipboardCopy, NothingHighlightedGivesAnEmptyTextTakenOnce) {
  CVelmoraData store;
  ASSERT_TRUE(ImportListJobsData(store, 2015));
  EXPECT_EQ(Copy(store, false, {}), "");
  std::string text = "unchanged";
  // Copy already took the empty text, so a second take fails and leaves the string as it was.
  EXPECT_FALSE(store.TakeCopyText(text));
  EXPECT_EQ(text, "unchanged");
}

}  // namespace
