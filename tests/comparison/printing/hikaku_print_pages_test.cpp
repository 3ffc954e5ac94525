// Page arithmetic of the comparison's table prints: their print requests,
// the lines of a facility table's page and the rows of a one-row-per-line table's page.
#include "comparison/printing/hikaku_print_pages.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "comparison/CTotalDataHikaku.h"

namespace {

// A result of two year columns whose rows have the given item counts.
std::unique_ptr<CTotalDataHikaku> ResultWithItems(const std::vector<int>& items,
                                                  int yearColumns = 2) {
  auto result = std::make_unique<CTotalDataHikaku>();
  result->Create(yearColumns, static_cast<int>(items.size()));
  for (std::size_t row = 0; row < items.size(); ++row) {
    result->CreateRow(static_cast<int>(row), items[row]);
  }
  return result;
}

struct TableCase {
  int kind;
  std::vector<int> items;  // per row
  int displayCount;
  int linesPerPage;
  int totalLines;
  int pageCount;
};

TEST(HikakuPrintInfo, TablesCountTheirLinesAndPagesWithoutAHeadOnlyPage) {
  const std::vector<int> fiveRowsOfOne(100, 1);
  const TableCase cases[] = {
      // Facilities take max(5, items) lines: 5 + 12 + 5.
      {PRINT_HIKAKU_TABLE_AWAY, {2, 12, 5}, 3, 96, 22, 1},
      // Exactly 96 lines fill one page; one more line opens the second.
      {PRINT_HIKAKU_TABLE_AWAY, std::vector<int>(96 / 6, 6), 16, 96, 96, 1},
      {PRINT_HIKAKU_TABLE_AWAY, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7}, 16, 96, 97, 2},
      // The top N counts; a top N beyond the rows counts the rows.
      {PRINT_HIKAKU_TABLE_INCS, {2, 12, 5}, 2, 56, 17, 1},
      {PRINT_HIKAKU_TABLE_INCS, std::vector<int>(12, 5), 99, 56, 60, 2},
      {PRINT_HIKAKU_TABLE_INCS, std::vector<int>(8, 7), 8, 56, 56, 1},
      // One row a block: 100 rows give 4 pages of 32, 7 of 15.
      {PRINT_HIKAKU_TABLE_AWAY_MATTER, fiveRowsOfOne, 100, 32, 100, 4},
      {PRINT_HIKAKU_TABLE_AWAY_EXHAUST, fiveRowsOfOne, 100, 15, 100, 7},
      {PRINT_HIKAKU_TABLE_INCS_MATTER, fiveRowsOfOne, 34, 34, 34, 1},
      {PRINT_HIKAKU_TABLE_INCS_MATTER, fiveRowsOfOne, 35, 34, 35, 2},
  };
  for (const TableCase& test : cases) {
    const auto result = ResultWithItems(test.items);
    COutputSettings settings;
    FillHikakuTablePrintInfo(test.kind, *result, test.displayCount, settings);
    SCOPED_TRACE(::testing::Message() << "kind " << test.kind << " N " << test.displayCount);
    EXPECT_EQ(settings.m_nKind, test.kind);
    EXPECT_EQ(settings.m_nLinesPerPage, test.linesPerPage);
    EXPECT_EQ(settings.m_nDisplayCount, test.displayCount);
    EXPECT_EQ(settings.m_nTotalLines, test.totalLines);
    EXPECT_EQ(settings.m_nPageCount, test.pageCount);
  }
}

TEST(HikakuPrintInfo, RegionsStartOnPagesOfTheirOwnAndCountsStayInThirtyTwoBits) {
  const auto prefectures = ResultWithItems(std::vector<int>(47, 150));
  COutputSettings settings;
  settings.m_nTotalLines = 123;  // not the regional table's
  FillHikakuTablePrintInfo(PRINT_HIKAKU_TABLE_PAIR, *prefectures, 150, settings);
  EXPECT_EQ(settings.m_nLinesPerPage, 100);
  EXPECT_EQ(settings.m_nPagesPerGroup, 2);
  EXPECT_EQ(settings.m_nPageCount, 94);
  EXPECT_EQ(settings.m_nTotalLines, 123);
  FillHikakuTablePrintInfo(PRINT_HIKAKU_TABLE_PAIR, *prefectures, 100, settings);
  EXPECT_EQ(settings.m_nPagesPerGroup, 1);
  EXPECT_EQ(settings.m_nPageCount, 47);

  // 21,474,837 pages a region for 100 regions would pass 2^31 - 1: the count stops there.
  const auto regions = ResultWithItems(std::vector<int>(100, 0));
  FillHikakuTablePrintInfo(PRINT_HIKAKU_TABLE_PAIR, *regions, INT_MAX, settings);
  EXPECT_EQ(settings.m_nPagesPerGroup, 21474837);
  EXPECT_EQ(settings.m_nPageCount, INT_MAX);
}

TEST(HikakuPrintPages, FacilityLinesRunOnOverPagesAndStopAfterTheLastRow) {
  const auto result = ResultWithItems({2, 12, 5, 0});
  using Lines = std::vector<FacilityLine>;
  auto block = [](int row, int from, int to) {
    Lines lines;
    for (int line = from; line <= to; ++line) lines.push_back({row, line});
    return lines;
  };
  auto join = [](Lines left, const Lines& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
  };
  EXPECT_EQ(FacilityPageLines(*result, 4, 10, 1), join(block(0, 0, 4), block(1, 0, 4)));
  EXPECT_EQ(FacilityPageLines(*result, 4, 10, 2), join(block(1, 5, 11), block(2, 0, 2)));
  EXPECT_EQ(FacilityPageLines(*result, 4, 10, 3), join(block(2, 3, 4), block(3, 0, 4)));
  EXPECT_EQ(FacilityPageLines(*result, 4, 10, 4), Lines{});
  // The top N ends the print: two rows are 17 lines.
  EXPECT_EQ(FacilityPageLines(*result, 2, 10, 2), block(1, 5, 11));
  EXPECT_EQ(FacilityPageLines(*result, 4, 10, 0), Lines{});
  // A page far beyond the print: (page - 1) x 96 passes 2^31 without wrapping round.
  EXPECT_EQ(FacilityPageLines(*result, 4, 96, 30000000), Lines{});
}

TEST(HikakuPrintPages, RowsOfAPageEndWithTheShownRows) {
  struct RowsCase {
    int shown, perPage, page, first, count;
  };
  for (const RowsCase& test : {RowsCase{100, 32, 1, 0, 32}, RowsCase{100, 32, 4, 96, 4},
                               RowsCase{96, 32, 3, 64, 32}, RowsCase{96, 32, 4, 0, 0},
                               RowsCase{5, 15, 0, 0, 0}, RowsCase{5, 15, INT_MAX, 0, 0}}) {
    const PageRows rows = RowsOfPage(test.shown, test.perPage, test.page);
    EXPECT_EQ(rows.first, test.first) << test.page;
    EXPECT_EQ(rows.count, test.count) << test.page;
  }
}

}  // namespace
