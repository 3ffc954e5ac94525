/*
 * Checks how a form's industry lines and substance blocks are spread over pages. It covers fixed
 * page counts per case, the lines and blocks of single pages, the block capacity left below the
 * lines, and a sweep showing that the page count matches the per-page shares.
 */
#include <gtest/gtest.h>

#include "output/printing/form_page_filling.h"

namespace {

struct PagesCase {
  int substances;
  int industryLines;
  int pages;
};

TEST(FormPageFilling, CountFormPagesByCase) {
  // Page 1 takes four blocks when it has no lines, so {5, 0, 2} spills the fifth block onto page
  // 2. With ten lines page 1 has no room for blocks, so {1, 10, 2} puts the one block on page 2.
  // {0, 0, 1} shows that an empty form still has one page.
  const PagesCase cases[] = {
      {1, 0, 1},   {4, 0, 1},   {5, 0, 2},   {12, 0, 2},  {13, 0, 2},  {14, 0, 3},
      {2, 7, 2},   {1, 7, 1},   {1, 9, 1},   {1, 10, 2},  {1, 16, 2},  {1, 17, 2},
      {8, 17, 2},  {9, 17, 3},  {1, 45, 3},  {1, 46, 3},  {0, 0, 1},   {3, 1, 1},
      {4, 1, 1},   {5, 1, 2},   {10, 16, 3}, {1, 38, 2},  {1, 39, 3},  {2, 40, 3},
  };
  for (const PagesCase& test : cases) {
    EXPECT_EQ(CountFormPages(test.substances, test.industryLines), test.pages)
        << test.substances << " substances, " << test.industryLines << " lines";
  }
}

TEST(FormPageFilling, LinesAndBlocksOfEachPage) {
  // 9 substances, 17 lines: page 1 holds 16 lines, page 2 the 17th line and 8 blocks,
  // page 3 the ninth block.
  EXPECT_EQ(GetFormLinesOfPage(17, 1).count, 16);
  EXPECT_EQ(GetFormLinesOfPage(17, 2).count, 1);
  EXPECT_EQ(GetFormLinesOfPage(17, 2).before, 16);
  EXPECT_EQ(GetFormLinesOfPage(17, 3).count, 0);
  EXPECT_EQ(GetFormBlocksOfPage(9, 17, 1).count, 0);
  EXPECT_EQ(GetFormBlocksOfPage(9, 17, 2).count, 8);
  EXPECT_EQ(GetFormBlocksOfPage(9, 17, 3).count, 1);
  EXPECT_EQ(GetFormBlocksOfPage(9, 17, 3).before, 8);
  EXPECT_EQ(GetFormBlocksOfPage(9, 17, 4).count, 0);
  // 75 lines: 16, 29, 29, 1.
  EXPECT_EQ(GetFormLinesOfPage(75, 3).before, 45);
  EXPECT_EQ(GetFormLinesOfPage(75, 3).count, 29);
  EXPECT_EQ(GetFormLinesOfPage(75, 4).count, 1);
  // Capacities below industry lines.
  EXPECT_EQ(GetFormBlockCapacity(1, 0), 4);
  EXPECT_EQ(GetFormBlockCapacity(1, 7), 1);
  EXPECT_EQ(GetFormBlockCapacity(1, 10), 0);
  // Pages after the first hold nine blocks with no lines and eight under one line, and 25 lines
  // leave room for none.
  EXPECT_EQ(GetFormBlockCapacity(2, 0), 9);
  EXPECT_EQ(GetFormBlockCapacity(2, 1), 8);
  EXPECT_EQ(GetFormBlockCapacity(2, 25), 0);
}

// The page count is exactly the pages the page-filling rule needs: over them every line and
// every block is placed once, and the last page carries something.
TEST(FormPageFilling, PageCountAgreesWithThePageFillingRule) {
  for (int substances = 1; substances <= 40; ++substances) {
    for (int lines = 0; lines <= 100; ++lines) {
      const int pages = CountFormPages(substances, lines);
      int placedLines = 0;
      int placedBlocks = 0;
      for (int page = 1; page <= pages; ++page) {
        const FormPageShare pageLines = GetFormLinesOfPage(lines, page);
        const FormPageShare blocks = GetFormBlocksOfPage(substances, lines, page);
        // Each page's before must equal what the earlier pages placed, so the shares follow each
        // other with no gap or overlap.
        ASSERT_EQ(pageLines.before, placedLines) << substances << "/" << lines << " p" << page;
        ASSERT_EQ(blocks.before, placedBlocks) << substances << "/" << lines << " p" << page;
        placedLines += pageLines.count;
        placedBlocks += blocks.count;
        // A non-empty last page shows that the count is not one page too many.
        if (page == pages) {
          ASSERT_GT(pageLines.count + blocks.count, 0) << substances << "/" << lines;
        }
      }
      ASSERT_EQ(placedLines, lines) << substances << "/" << lines;
      ASSERT_EQ(placedBlocks, substances) << substances << "/" << lines;
    }
  }
}

}  // namespace
