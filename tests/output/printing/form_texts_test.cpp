/*
 * Checks the text helpers that fill cells of the notification form: the address line with its
 * hyphenated postal code, the landfill type digits, and the waste code texts split into treatments
 * and two lines of kinds. CodesOf builds a WasteCodeTexts by calling AddWasteCode once for each
 * column from 16 to 40, in ascending order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/printing/form_texts.h"

namespace {

TEST(FormTexts, AddressTextHyphenatesThePostalCode) {
  struct Case {
    const char* postalCode;
    const char* text;
  };
  // A seven-character code splits after its third character. A shorter code keeps all its
  // characters before the hyphen, so "12" gives "〒12-" and an empty code leaves "〒-".
  const Case cases[] = {
      {"1000001", "〒100-0001 東京都千代田区丸の内"},
      {"100", "〒100- 東京都千代田区丸の内"},
      {"12", "〒12- 東京都千代田区丸の内"},
      {"", "〒- 東京都千代田区丸の内"},
      {"１２３４", "〒１２３-４ 東京都千代田区丸の内"},  // whole characters, never half of one
  };
  for (const Case& test : cases) {
    // The postal code is streamed into the failure message so the failing case can be told apart.
    EXPECT_EQ(FormatAddressText(test.postalCode, "東京都", "千代田区", "丸の内"), test.text)
        << test.postalCode;
  }
}

TEST(FormTexts, LandfillTypeListsThePlacesThatApply) {
  // Each argument stands for one of the places 1 to 3. A field of "1" adds that place's digit, so
  // ("1", "2", "1") gives "13".
  EXPECT_EQ(FormatLandfillType("1", "2", "1"), "13");
  EXPECT_EQ(FormatLandfillType("1", "1", "1"), "123");
  EXPECT_EQ(FormatLandfillType("2", "", "2"), "");
  // The leading space keeps " 1" from counting, so only the second place applies.
  EXPECT_EQ(FormatLandfillType(" 1", "1", "0"), "2");
}

// The code texts of a substance whose columns 16 to 40 hold "1" where `applies` says so.
WasteCodeTexts CodesOf(const std::vector<int>& columns, const char* value = "1") {
  WasteCodeTexts texts;
  for (int column = 16; column <= 40; ++column) {
    bool set = false;
    // A column counts as set if it appears anywhere in the list, so duplicates change nothing.
    for (const int applied : columns) set = set || applied == column;
    // Columns not in the list get "2", which counts as not applying.
    AddWasteCode(texts, column, set ? value : "2");
  }
  return texts;
}

TEST(FormTexts, WasteCodesFillTreatmentsAndTwoLinesOfKinds) {
  std::vector<int> allKinds;
  for (int column = 23; column <= 40; ++column) allKinds.push_back(column);
  // Columns 23 to 40 are the 18 kinds, numbered by column minus 22 (01 to 18). No column from 16
  // to 22 is set, so the treatment text stays empty.
  WasteCodeTexts all = CodesOf(allKinds);
  EXPECT_EQ(all.treatment, "");
  EXPECT_EQ(all.kindLine1, "01,02,03,04,05,06,07,08,09");
  EXPECT_EQ(all.kindLine2, "10,11,12,13,14,15,16,17,18");

  // Columns 16, 18 and 22 give treatments 01, 03 and 07 (column minus 15), and 24, 33 and 40 give
  // kinds 02, 11 and 18.
  const WasteCodeTexts some = CodesOf({16, 18, 22, 24, 33, 40});
  EXPECT_EQ(some.treatment, "01,03,07");
  EXPECT_EQ(some.kindLine1, "02,11,18");
  EXPECT_EQ(some.kindLine2, "");

  // Nine kinds fill line 1 whatever their codes; the tenth goes to line 2.
  const WasteCodeTexts ten = CodesOf({24, 26, 28, 30, 32, 34, 35, 36, 37, 40});
  EXPECT_EQ(ten.kindLine1, "02,04,06,08,10,12,13,14,15");
  EXPECT_EQ(ten.kindLine2, "18");

  // Only a field of exactly "1" counts.
  EXPECT_EQ(CodesOf({16, 23}, "1 ").treatment, "");
  EXPECT_EQ(CodesOf({16, 23}, "11").kindLine1, "");
}

}  // namespace
