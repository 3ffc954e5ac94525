/*
 * Draws pages of the two search result lists, facilities and substances, into a recording context
 * and checks the grey header band, cell texts and fonts, wrapping, right alignment, page numbering
 * and the placement of DrawOperatorName's lines. DrawListPage runs the matching preparation before
 * each drawing, so the stored kind and page count always fit the store as it stands. The substance
 * list is checked on both the 2015 and 2009 column layouts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../print_fixture.h"
#include "output/printing/operator_name.h"
#include "output/printing/print_preparation.h"
#include "output/printing/search_result_list.h"
#include "platform/shared_resources.h"

namespace {

using output_test::HasLine;
using output_test::TextAt;
using output_test::TextCallAt;
using Recording = platform::RecordingDrawingContext;

Recording DrawListPage(CVelmoraData& store, int kind, int page) {
  COutputSettings request;
  request.m_nKind = kind;
  if (kind == PRINT_LIST_MATTER) {
    // Preparation runs on every call, so a test that resizes the row list first gets a page count
    // to match.
    PrepareRowListPrint(store, request);
  } else {
    PreparePlantListPrint(store, request);
  }
  ViewPrintState view = output_test::ViewOnPage(store, page);
  Recording dc(true);
  if (kind == PRINT_LIST_MATTER) {
    PrintListMatter(view, store, dc);
  } else {
    PrintListJigyosyo(view, store, dc);
  }
  return dc;
}

// Right-aligned at x: the text's box ends there.
void ExpectRightAligned(const Recording& dc, int x, int y, const std::string& text) {
  const auto call = TextCallAt(dc, x, y);
  ASSERT_TRUE(call) << text;
  EXPECT_EQ(call->text, text);
  EXPECT_EQ(call->box.right, x) << text;
}

TEST(SearchResultList, FacilityListFrameAndRows) {
  CVelmoraData store;
  output_test::LoadFormsFixture(store, 2015);
  const Recording dc = DrawListPage(store, PRINT_LIST_JIGYOSYO, 1);

  // The header band from 250 to 300 is the only fill, and its texts are drawn on the same grey
  // background.
  const auto fills = dc.CallsOf(Recording::Kind::FillSolidRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect, (platform::Rect{90, 250, 2800, 300}));
  EXPECT_EQ(fills[0].color, 0xC0C0C0u);
  const auto head = TextCallAt(dc, 95, 255);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->text, "整理番号");
  EXPECT_EQ(head->state.font, g_fontMincho18);
  EXPECT_EQ(head->state.backgroundColor, 0xC0C0C0u);
  EXPECT_EQ(TextAt(dc, 525, 255), "事業者名称");
  EXPECT_EQ(TextAt(dc, 525, 276), "<none>");
  EXPECT_EQ(TextCallAt(dc, 100, 120)->state.font, g_fontMincho33);
  EXPECT_EQ(TextAt(dc, 270, 210), "2015年度");
  ExpectRightAligned(dc, 2780, 210, "1/1ページ");
  EXPECT_TRUE(HasLine(dc, 2210, 250, 2210, 300));

  // Row 1 at 300, row 2 at 375.
  EXPECT_EQ(TextAt(dc, 95, 305), "01202000000001-15");
  EXPECT_EQ(TextCallAt(dc, 95, 305)->state.font, g_fontMincho18);
  EXPECT_EQ(TextCallAt(dc, 95, 305)->state.backgroundColor, 0xFFFFFFu);
  EXPECT_EQ(TextAt(dc, 265, 305), "経済産業大臣");
  EXPECT_EQ(TextAt(dc, 525, 305), "株式会社帳票");
  EXPECT_EQ(TextAt(dc, 1365, 305), "0400001");
  EXPECT_EQ(TextAt(dc, 1565, 305), "北海道函館市若松町１番");
  ExpectRightAligned(dc, 2350, 305, "9");
  ExpectRightAligned(dc, 2495, 305, "120");
  EXPECT_EQ(TextAt(dc, 2505, 305), "2000 化学工業");
  // A long facility name (72 characters) wraps into three lines of 410 (22 characters of
  // 18); the rest is lost.
  EXPECT_EQ(TextAt(dc, 945, 380), "長い事業所の名前長い事業所の名前長い事業所の");
  // Twenty-two characters of 18 take 396 within 410; a 23rd would take 414. Lines step by 25 (380,
  // 405, 430), and row 2 ends at 450.
  EXPECT_EQ(TextAt(dc, 945, 405).size(), 22u * 2);
  EXPECT_EQ(TextAt(dc, 945, 430).size(), 22u * 2);
  EXPECT_TRUE(HasLine(dc, 90, 375, 2800, 375));
  EXPECT_TRUE(HasLine(dc, 90, 450, 2800, 450));
  EXPECT_TRUE(HasLine(dc, 2500, 300, 2500, 450));
  EXPECT_EQ(dc.State(), platform::DrawingState{});
}

TEST(SearchResultList, SubstanceListCellsAndOffsiteColumnOfBothLayouts) {
  struct Case {
    int year;
    const char* substance;
    const char* offsite;
  };
  const Case cases[] = {
      {2015, "160(300) 物質01", "300"},  // 41 columns: off-site in column 15
      {2009, "300(227) トルエン", "77"},  // 15 columns: off-site in column 14
  };
  for (const Case& test : cases) {
    CVelmoraData store;
    output_test::LoadFormsFixture(store, test.year);
    const Recording dc = DrawListPage(store, PRINT_LIST_MATTER, 1);
    EXPECT_EQ(TextAt(dc, 1565, 305), test.substance) << test.year;
    // The off-site amount is right-aligned at 2795 in both layouts, though it comes from a
    // different column in each.
    ExpectRightAligned(dc, 2795, 305, test.offsite);
    EXPECT_EQ(TextAt(dc, 2080, 280), "の排出");
    EXPECT_EQ(TextAt(dc, 2660, 280), "外への移動");
    EXPECT_TRUE(HasLine(dc, 1930, 250, 1930, 300));
  }
  CVelmoraData store;
  output_test::LoadFormsFixture(store, 2015);
  const Recording dc = DrawListPage(store, PRINT_LIST_MATTER, 1);
  // Numbers are right-aligned at their columns' right edges, while the industry cell is
  // left-aligned.
  ExpectRightAligned(dc, 2070, 305, "10");
  ExpectRightAligned(dc, 2505, 305, "3.5");
  EXPECT_EQ(TextAt(dc, 1365, 305), "2000 化学工業");
}

TEST(SearchResultList, From2023TheOperatorCellCarriesTheCorporateNumber) {
  CVelmoraData store;
  output_test::LoadFormsFixture(store, 2023);
  const Recording dc = DrawListPage(store, PRINT_LIST_JIGYOSYO, 1);
  // From 2023 both the header and the cell have two lines: the corporate number first, then the
  // operator name 25 below.
  EXPECT_EQ(TextAt(dc, 525, 255), "法人番号");
  EXPECT_EQ(TextAt(dc, 525, 276), "事業者名称");
  EXPECT_EQ(TextAt(dc, 525, 305), "1234567890123");
  EXPECT_EQ(TextAt(dc, 525, 330), "株式会社新様式");
  EXPECT_EQ(TextAt(dc, 945, 305), "函館工場");
}

TEST(SearchResultList, FortyOneEntriesPrintOnThreePages) {
  CVelmoraData store;
  output_test::LoadFormsFixture(store, 2015);
  // 41 entries make three pages at twenty entries a page.
  store.AllocRowList(41);  // every entry shows row 0
  const Recording page2 = DrawListPage(store, PRINT_LIST_MATTER, 2);
  // A full page's frame runs from 300 to 300 + 20 × 75 = 1800, and its last row's text is at 300 +
  // 19 × 75 + 5.
  EXPECT_TRUE(HasLine(page2, 2800, 300, 2800, 1800));
  EXPECT_EQ(TextAt(page2, 95, 300 + 19 * 75 + 5), "01202000000001-15");
  ExpectRightAligned(page2, 2780, 210, "2/3ページ");
  const Recording page3 = DrawListPage(store, PRINT_LIST_MATTER, 3);
  // Page 3 holds the 41st entry alone, in one row from 300 to 375.
  EXPECT_TRUE(HasLine(page3, 90, 300, 90, 375));
  EXPECT_TRUE(HasLine(page3, 90, 375, 2800, 375));
  EXPECT_EQ(TextAt(page3, 95, 380), "<none>");
  const Recording page4 = DrawListPage(store, PRINT_LIST_MATTER, 4);
  EXPECT_EQ(page4.CallsOf(Recording::Kind::Line).size(),
            page3.CallsOf(Recording::Kind::Line).size() - 1 - 15);  // the frame alone
}

TEST(DrawOperatorName, LinesMoveBelowTheCorporateNumberAndCloseUp) {
  CVelmoraData store;
  output_test::LoadFormsFixture(store, 2015);
  struct Case {
    bool isNew;
    // Width 50 holds 2 characters of 18 a line (36), so the name takes 3 lines. Width 80 holds 4,
    // so it takes 2.
    int width;  // "株式会社帳票" is 6 characters of 18
    std::vector<int> ys;
  };
  // In the old layout the lines start at y and step by 25. In the new layout one line sits 25
  // below y. When the name wraps, the step shrinks by 4 for each extra line (21 for two lines, 17
  // for three), and the first line sits one step below y: 121, and 117.
  const Case cases[] = {
      {false, 410, {100}},           {false, 50, {100, 125, 150}},
      {true, 410, {125}},            {true, 80, {121, 142}},
      {true, 50, {117, 134, 151}},
  };
  for (const Case& test : cases) {
    Recording dc;
    dc.SetFont(g_fontMincho18);
    DrawOperatorName(store, 0, &dc, 525, 100, test.isNew, test.width, 25, 4);
    std::vector<int> ys;
    for (const auto& call : dc.CallsOf(Recording::Kind::TextOut)) ys.push_back(call.from.y);
    EXPECT_EQ(ys, test.ys) << test.isNew << " " << test.width;
  }
  // A null context must return without drawing and without failing.
  DrawOperatorName(store, 0, nullptr, 525, 100, true, 50, 25, 4);  // no context: nothing
}

}  // namespace
