// The facility details as the details window shows them: which main-sheet fields of the 22-
// and 23-column layouts become which text, the facility's industry lines, the postal code,
// and how the texts are painted. Toolkit-free.
#include "shell/details/CJigyosyoSyosai.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "datastore/store/CVelmoraData.h"
#include "jigyosyo_fixture.h"
#include "platform/RecordingDrawingContext.h"

namespace {

using platform::RecordingDrawingContext;
using Industry = CJigyosyoSyosai::Industry;

struct MappingCase {
  const char* file;
  int record;
  std::array<const char*, JIGYOSYO_TEXT_COUNT> texts;  // in EJigyosyoText order
};

TEST(CJigyosyoSyosai, MapsTheMainSheetFieldsOfBothLayouts) {
  const MappingCase cases[] = {
      {"plant_2021.csv",
       0,
       {"株式会社ミナト化成", "代表取締役　青山一郎", "東京都千代田区丸の内一丁目１番１号",
        "株式会社ミナト化成", "ミナト化学工業株式会社", "川崎工場", "", "〒210-0001",
        "神奈川県川崎市川崎区港町１２番地", "250", "2000 化学工業"}},
      // From 2023 the corporate number stands before the previous company name: every
      // facility field moves one column on, the notifier's fields stay.
      {"plant_2023.csv",
       0,
       {"株式会社ナニワ精機", "代表取締役　西村花子", "大阪府大阪市北区梅田一丁目２番３号",
        "株式会社ナニワ精機", "浪速精機株式会社", "堺工場", "旧堺工場", "〒590-0001",
        "大阪府堺市堺区築港八幡町１番", "1200", "2900 機械器具製造業"}},
  };
  for (const MappingCase& test : cases) {
    SCOPED_TRACE(test.file);
    CVelmoraData store;
    jigyosyo_fixture::OpenPlants(store, test.file);
    CJigyosyoSyosai details;
    details.Load(store, test.record);
    for (int text = 0; text < JIGYOSYO_TEXT_COUNT; ++text) {
      EXPECT_EQ(details.GetText(static_cast<EJigyosyoText>(text)), test.texts[text])
          << "text " << text;
    }
  }
}

TEST(CJigyosyoSyosai, ListsTheIndustryLinesOfItsOwnFacilityInIndexOrder) {
  CVelmoraData store;
  jigyosyo_fixture::OpenPlants(store, "plant_2021.csv");
  jigyosyo_fixture::OpenIndustries(store, "industry_2021.csv");
  const std::vector<Industry> expected[] = {
      {{"2400", "金属製品製造業"}, {"3000", "電気機械器具製造業"}},
      {},
      {{"4400", "倉庫業"}},
  };
  for (int record = 0; record < 3; ++record) {
    CJigyosyoSyosai details;
    details.Load(store, record);
    EXPECT_EQ(details.GetIndustries(), expected[record]) << "record " << record;
  }
}

TEST(CJigyosyoSyosai, ShowsNoIndustriesWithoutAnIndustriesFile) {
  CVelmoraData store;
  jigyosyo_fixture::OpenPlants(store, "plant_2021.csv");
  CJigyosyoSyosai details;
  details.Load(store, 0);
  EXPECT_TRUE(details.GetIndustries().empty());
  EXPECT_EQ(details.GetText(JIGYOSYO_FACILITY_NAME), "川崎工場");
}

TEST(CJigyosyoSyosai, FormatsThePostalCodeWithOneHyphen) {
  const struct {
    const char* field;
    const char* shown;
  } cases[] = {
      {"1234567", "〒123-4567"},
      // A code written with its hyphen keeps it and gets no second one.
      {"123-4567", "〒123-4567"},
      {"", "〒-"},
      {"12", "〒12-"},
      // The hyphen never splits a double-byte character.
      {"１２３４", "〒１-２３４"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CJigyosyoSyosai::FormatPostalCode(test.field), test.shown) << test.shown;
  }
}

// Texts drawn at the given reference point.
std::vector<std::string> TextsAt(const RecordingDrawingContext& dc, int x, int y) {
  std::vector<std::string> texts;
  for (const RecordingDrawingContext::Call& call :
       dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
    if (call.from == platform::Point{x, y}) texts.push_back(call.text);
  }
  return texts;
}

TEST(CJigyosyoSyosai, PaintsLongAddressesOnLinesBelowEachOtherOnEveryRepaint) {
  CVelmoraData store;
  jigyosyo_fixture::OpenPlants(store, "plant_2021.csv");
  CJigyosyoSyosai details;
  details.Load(store, 1);
  // A double-byte character of the 11-pixel font is 11 pixels wide: 44 fit the 490 of a box.
  const std::string address = details.GetText(JIGYOSYO_FACILITY_ADDRESS);
  ASSERT_EQ(address.size(), 2u * 49);

  for (int paint = 0; paint < 2; ++paint) {
    SCOPED_TRACE(paint);
    RecordingDrawingContext dc;
    details.Draw(dc, {0, 0, 640, 420});
    EXPECT_EQ(TextsAt(dc, 135, 258), std::vector<std::string>{address.substr(0, 88)});
    EXPECT_EQ(TextsAt(dc, 135, 270), std::vector<std::string>{address.substr(88)});
    // A one-line box shows only the part that fits.
    EXPECT_EQ(TextsAt(dc, 135, 168), std::vector<std::string>{details.GetText(
                                          JIGYOSYO_PREVIOUS_COMPANY_NAME).substr(0, 88)});
    EXPECT_EQ(TextsAt(dc, 133, 237), std::vector<std::string>{"〒210-0002"});
    EXPECT_EQ(TextsAt(dc, 15, 237), std::vector<std::string>{"事業所の所在地"});
  }
  EXPECT_EQ(details.GetText(JIGYOSYO_FACILITY_ADDRESS), address);
}

TEST(CJigyosyoSyosai, PaintsTheEmployeesRightAlignedInTheirBox) {
  CVelmoraData store;
  jigyosyo_fixture::OpenPlants(store, "plant_2023.csv");
  CJigyosyoSyosai details;
  details.Load(store, 0);
  RecordingDrawingContext dc;
  details.Draw(dc, {0, 0, 640, 420});

  bool found = false;
  for (const RecordingDrawingContext::PlacedText& text : dc.Texts()) {
    if (text.text != "1200") continue;
    found = true;
    // Four single-byte characters of 5 pixels end at x 190.
    EXPECT_EQ(text.box, (platform::Rect{170, 304, 190, 315}));
  }
  EXPECT_TRUE(found);
}

}  // namespace
