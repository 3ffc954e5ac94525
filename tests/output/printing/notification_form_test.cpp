/*
 * Draws pages of the notification form from the forms fixture into a recording drawing context,
 * then checks texts and grid lines at their logical coordinates. PrepareForms loads one year of
 * the fixture and runs PreparePlantPrint with the notification selection, which stores the print
 * groups and the page count. DrawPage then sets up a ViewPrintState on one page through ViewOnPage
 * and calls PrintNotificationForm. The tests cover the 2015 layout across three pages of one
 * facility and one page of the next, the 2023 corporate number, the layout before 2010, and pages
 * outside the print.
 */
#include <gtest/gtest.h>

#include <string>

#include "../print_fixture.h"
#include "output/printing/notification_form.h"
#include "output/printing/print_preparation.h"
#include "platform/shared_resources.h"

namespace {

using output_test::HasLine;
using output_test::HasText;
using output_test::TextAt;
using output_test::TextCallAt;
using Recording = platform::RecordingDrawingContext;

// The forms of every facility of the fixture's year.
void PrepareForms(CVelmoraData& store, int year) {
  output_test::LoadFormsFixture(store, year);
  COutputSettings request;
  // Both the kind and the selection must be set before preparation, because they decide which
  // groups and pages are stored.
  request.m_nKind = PRINT_FORM_JIGYOSYO;
  request.m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  PreparePlantPrint(store, request);
}

// Takes the page number counted from 1 across the whole print. viewOut receives the state as it
// stands after printing, so tests can read the m_nFormPage that printing set.
Recording DrawPage(CVelmoraData& store, int page, ViewPrintState* viewOut = nullptr) {
  ViewPrintState view = output_test::ViewOnPage(store, page);
  Recording dc(true);
  PrintNotificationForm(view, store, dc);
  if (viewOut != nullptr) *viewOut = view;
  return dc;
}

// 2015: the first facility has 17 further industries and 9 substances (3 pages), the second
// none and one substance (1 page).
class NotificationForm2015 : public ::testing::Test {
 protected:
  // Each test gets a fresh store prepared for 2015.
  void SetUp() override { PrepareForms(store, 2015); }
  CVelmoraData store;
};

TEST_F(NotificationForm2015, FirstPageHoldsTheMainSheetAndSixteenIndustryLines) {
  COutputSettings settings;
  store.GetOutputSettings(settings);
  // The first facility's 3 pages plus the second facility's 1 page give 4.
  ASSERT_EQ(settings.m_nPageCount, 4);
  ViewPrintState view;
  const Recording dc = DrawPage(store, 1, &view);
  // m_nFormPage counts pages within the current facility's form.
  EXPECT_EQ(view.m_nFormPage, 1);

  EXPECT_EQ(TextAt(dc, 100, 120), "VIZI データ届出内容（個別事業所帳票）");
  EXPECT_EQ(TextAt(dc, 270, 210), "2015年度");
  EXPECT_EQ(TextAt(dc, 1430, 210), "01202000000001-15");
  const auto pageText = TextCallAt(dc, 2780, 210);
  ASSERT_TRUE(pageText);
  EXPECT_EQ(pageText->text, "1/3 ページ");
  // TextCallAt returns the whole call, so the box's right edge at 2780 can prove the text is
  // right-aligned there.
  EXPECT_EQ(pageText->box.right, 2780);  // right-aligned
  EXPECT_EQ(TextCallAt(dc, 2780, 70)->text, "2026/12/14");
  EXPECT_EQ(TextAt(dc, 120, 1950).substr(0, 20), std::string(18, ' ') + "12");

  // The grid ends below the 16th industry line.
  EXPECT_TRUE(HasLine(dc, 90, 1750, 2800, 1750));
  EXPECT_TRUE(HasLine(dc, 190, 1700, 2800, 1700));
  EXPECT_TRUE(HasLine(dc, 90, 250, 90, 1750));
  EXPECT_TRUE(HasLine(dc, 2800, 250, 2800, 1750));
  EXPECT_FALSE(HasLine(dc, 2200, 500, 2200, 550));  // no corporate number before 2023
  EXPECT_FALSE(HasText(dc, "法人番号"));

  EXPECT_EQ(TextAt(dc, 270, 260), "経済産業大臣");
  EXPECT_EQ(TextAt(dc, 510, 410), "〒100-0001 東京都千代田区丸の内１丁目");
  EXPECT_EQ(TextAt(dc, 2510, 410), "13");
  EXPECT_EQ(TextAt(dc, 2510, 460), "101");
  EXPECT_EQ(TextAt(dc, 510, 560), "<none>");  // no previous operator name
  EXPECT_EQ(TextAt(dc, 510, 610), "函館工場");
  EXPECT_EQ(TextAt(dc, 510, 710), "〒040-0001 北海道函館市若松町１番");
  EXPECT_EQ(TextAt(dc, 2510, 710), "01");
  EXPECT_EQ(TextAt(dc, 2510, 760), "202");
  // Counts are padded with spaces to a fixed width: six places before 人 and three before 枚.
  EXPECT_EQ(TextAt(dc, 880, 810), "   120人");
  // The sheet count equals the facility's 9 substances.
  EXPECT_EQ(TextAt(dc, 1700, 810), "  9枚(物質)");
  EXPECT_EQ(TextAt(dc, 400, 910), "2000");
  EXPECT_EQ(TextAt(dc, 650, 910), "化学工業");
  EXPECT_EQ(TextAt(dc, 200, 1710), "従たるもの");
  EXPECT_EQ(TextAt(dc, 400, 1710), "1016");
  EXPECT_EQ(TextAt(dc, 650, 1710), "業種16");
  EXPECT_EQ(TextAt(dc, 400, 1760), "<none>");

  // No room for a substance below 16 lines.
  EXPECT_FALSE(HasText(dc, "※2022年度以前においては号番号"));
  // Every text on the first page is drawn in Mincho 33.
  for (const Recording::Call& call : dc.CallsOf(Recording::Kind::TextOut)) {
    EXPECT_EQ(call.state.font, g_fontMincho33) << call.text;
  }
  // Drawing must leave the context in its default state, so whatever is drawn next starts from
  // defaults.
  EXPECT_EQ(dc.State(), platform::DrawingState{});
}

TEST_F(NotificationForm2015, SecondPageContinuesTheIndustriesAndTakesEightBlocks) {
  const Recording dc = DrawPage(store, 2);
  EXPECT_EQ(TextAt(dc, 2780, 210), "2/3 ページ");
  EXPECT_FALSE(HasText(dc, "届出先："));
  // One continued industry line.
  EXPECT_TRUE(HasLine(dc, 90, 250, 2800, 250));
  EXPECT_TRUE(HasLine(dc, 90, 350, 2800, 350));
  EXPECT_TRUE(HasLine(dc, 640, 250, 640, 350));
  EXPECT_EQ(TextAt(dc, 200, 260), "区分");
  EXPECT_EQ(TextAt(dc, 200, 310), "従たるもの");
  EXPECT_EQ(TextAt(dc, 400, 310), "1017");
  EXPECT_EQ(TextAt(dc, 650, 310), "業種17");

  // The attachment grid starts below it and holds 8 blocks.
  const int top = 360;
  // The attachment grid starts 10 below the industry grid: 360 + 190 for its header + 8 × 130 for
  // the blocks gives 1590.
  const int bottom = top + 190 + 8 * 130;
  EXPECT_TRUE(HasLine(dc, 90, top, 2800, top));
  EXPECT_TRUE(HasLine(dc, 175, top + 50, 2800, top + 50));
  EXPECT_TRUE(HasLine(dc, 90, bottom, 2800, bottom));
  EXPECT_TRUE(HasLine(dc, 1295, top + 140, 1295, bottom));
  EXPECT_TRUE(HasLine(dc, 2545, top + 100, 2545, bottom));
  EXPECT_EQ(TextAt(dc, 185, top + 10), "第一種指定化学物質");
  // The footnote sits 10 below the grid's bottom line.
  EXPECT_EQ(TextAt(dc, 90, bottom + 10), "※2022年度以前においては号番号");

  // Block 1: every kind of cell.
  const int t = top + 190;
  EXPECT_EQ(TextAt(dc, 122, t + 10), "1");
  EXPECT_EQ(TextAt(dc, 201, t + 10), "160");  // the 2023-list number of 300
  EXPECT_EQ(TextAt(dc, 184, t + 90), "(300)");
  EXPECT_EQ(TextAt(dc, 280, t + 10), "物質01");
  EXPECT_EQ(TextAt(dc, 975, t + 10), "10");
  EXPECT_EQ(TextAt(dc, 1305, t + 10), "函館湾とその先");  // 7 characters of 33 fit 240
  EXPECT_EQ(TextAt(dc, 1305, t + 50), "の長い海域の名");
  EXPECT_EQ(TextAt(dc, 1305, t + 90), "前");
  EXPECT_EQ(TextAt(dc, 1725, t + 10), "3.5");
  EXPECT_EQ(TextAt(dc, 1890, t + 10), "13");
  EXPECT_EQ(TextAt(dc, 2390, t + 10), "300");
  EXPECT_EQ(TextAt(dc, 2135, t + 10), "函館終末処理場");
  // The treatment line is drawn 15 below the block top in Gothic 18, and the two kind lines follow
  // at 68 and 108.
  const auto treatment = TextCallAt(dc, 2555, t + 15);
  ASSERT_TRUE(treatment);
  EXPECT_EQ(treatment->text, "01,03,07");
  EXPECT_EQ(treatment->state.font, g_fontGothic18);
  EXPECT_EQ(TextAt(dc, 2555, t + 68), "01,02,03,04,05,06,07,08,09");
  EXPECT_EQ(TextAt(dc, 2555, t + 108), "10,11,12,13,14,15,16,17,18");
  // Block 2: a counterpart whose status is not 0; block 3: a number without one.
  EXPECT_EQ(TextAt(dc, 201, t + 130 + 10), "  -");
  EXPECT_EQ(TextAt(dc, 184, t + 130 + 90), "( 80)");
  EXPECT_EQ(TextAt(dc, 201, t + 260 + 10), "400");
  EXPECT_EQ(TextAt(dc, 184, t + 260 + 90), "(  -)");
  // The eighth block starts 7 × 130 below the first.
  EXPECT_EQ(TextAt(dc, 122, t + 7 * 130 + 10), "8");
  EXPECT_EQ(dc.State(), platform::DrawingState{});
}

// Page 3 has no industry lines, so its grid starts at 250. The ninth block's text is at 250 + 190
// + 10 = 450, and the grid's bottom is at 250 + 190 + 130 = 570.
TEST_F(NotificationForm2015, ThirdPageHoldsTheLastBlockAlone) {
  const Recording dc = DrawPage(store, 3);
  EXPECT_EQ(TextAt(dc, 2780, 210), "3/3 ページ");
  EXPECT_FALSE(HasText(dc, "区分"));
  EXPECT_TRUE(HasLine(dc, 90, 250, 2800, 250));
  EXPECT_EQ(TextAt(dc, 122, 450), "9");
  EXPECT_TRUE(HasLine(dc, 90, 570, 2800, 570));
  EXPECT_EQ(TextAt(dc, 90, 580), "※2022年度以前においては号番号");
}

TEST_F(NotificationForm2015, LongTextsAreCutAndAFacilityWithoutIndustriesShowsDashes) {
  const Recording dc = DrawPage(store, 4);
  EXPECT_EQ(TextAt(dc, 2780, 210), "1/1 ページ");
  // The second facility has no further industries, so its one line (rows 950 to 1000) shows
  // dashes.
  EXPECT_EQ(TextAt(dc, 400, 960), " －");
  EXPECT_EQ(TextAt(dc, 650, 960), " －");
  EXPECT_TRUE(HasLine(dc, 90, 1000, 2800, 1000));
  EXPECT_TRUE(HasLine(dc, 90, 1010, 2800, 1010));  // the attachment grid's top

  // The representative's name is cut to 2280 (69 characters of 33).
  const std::string representative = TextAt(dc, 510, 360);
  EXPECT_EQ(representative.size(), 69u * 2);
  // The notifier's address: two lines of at most 1680 (50 characters), the rest lost; a
  // short postal code gets its hyphen at the end.
  const std::string line1 = TextAt(dc, 510, 410);
  const std::string line2 = TextAt(dc, 510, 460);
  // The first line mixes narrow characters such as "12- ", so it is measured instead of counted.
  // Fifty wide characters take 1650, within 1680, and a 51st would take 1683.
  EXPECT_EQ(line1.substr(0, 12), "〒12- 東京都");
  Recording measure;
  measure.SetFont(g_fontMincho33);
  EXPECT_LE(measure.GetTextExtent(line1).width, 1680);
  EXPECT_GT(measure.GetTextExtent(line1 + "長").width, 1680);
  EXPECT_EQ(line2.size(), 50u * 2);
  EXPECT_EQ(TextAt(dc, 510, 710), "〒- 大阪府大阪市都島区都島１番");
  EXPECT_EQ(TextAt(dc, 2510, 460), "104");
  EXPECT_EQ(TextAt(dc, 2510, 760), "102");
  // The substance of the 2010 list whose counterpart has a status other than 0.
  EXPECT_EQ(TextAt(dc, 201, 1010 + 190 + 10), "  -");
  EXPECT_EQ(TextAt(dc, 2555, 1010 + 190 + 68), "02,11");
}

TEST_F(NotificationForm2015, APageOutsideThePrintDrawsNothing) {
  ViewPrintState view;
  // Page 0, page 5 (past the count of 4) and 70000 all draw nothing and leave m_nFormPage at 0.
  for (const int page : {0, 5, 70000}) {
    const Recording dc = DrawPage(store, page, &view);
    EXPECT_TRUE(dc.Calls().empty()) << page;
    EXPECT_EQ(view.m_nFormPage, 0);
  }
}

TEST(NotificationForm, From2023TheCorporateNumberComesInAndColumnsMoveOn) {
  CVelmoraData store;
  PrepareForms(store, 2023);
  const Recording dc = DrawPage(store, 1);
  EXPECT_EQ(TextAt(dc, 270, 210), "2023年度");
  // From 2023 the corporate number takes a labelled cell in row 500 to 550, between lines at 2200
  // and 2500.
  EXPECT_EQ(TextAt(dc, 2210, 510), "法人番号");
  EXPECT_EQ(TextAt(dc, 2510, 510), "1234567890123");
  EXPECT_TRUE(HasLine(dc, 2200, 500, 2200, 550));
  EXPECT_TRUE(HasLine(dc, 2500, 500, 2500, 550));
  EXPECT_EQ(TextAt(dc, 510, 610), "函館工場");
  EXPECT_EQ(TextAt(dc, 880, 810), "   120人");
  EXPECT_EQ(TextAt(dc, 400, 910), "2000");
  // A number of the 2023 list stands first, its 2010-list counterpart in brackets.
  EXPECT_EQ(TextAt(dc, 201, 1010 + 190 + 10), "160");
  EXPECT_EQ(TextAt(dc, 184, 1010 + 190 + 90), "(300)");
}

// The 2009 fixture has 15 columns, so the off-site transfer comes from column 14, and no waste
// code texts are drawn at 2135 or 2555.
TEST(NotificationForm, Before2010TheOldLayoutPrintsWithoutWasteCodes) {
  CVelmoraData store;
  PrepareForms(store, 2009);
  const Recording dc = DrawPage(store, 1);
  const int t = 1010 + 190;
  EXPECT_EQ(TextAt(dc, 2390, t + 10), "77");  // off-site transfer in column 14
  EXPECT_EQ(TextAt(dc, 1970, t + 10), "6");
  EXPECT_EQ(TextAt(dc, 201, t + 10), "300");  // the 2010-list counterpart of 227
  EXPECT_EQ(TextAt(dc, 184, t + 90), "(227)");
  EXPECT_EQ(TextAt(dc, 201, t + 130 + 10), "  -");
  EXPECT_EQ(TextAt(dc, 184, t + 130 + 90), "(999)");
  EXPECT_EQ(TextAt(dc, 2135, t + 10), "<none>");
  EXPECT_EQ(TextAt(dc, 2555, t + 15), "<none>");
}

}  // namespace
