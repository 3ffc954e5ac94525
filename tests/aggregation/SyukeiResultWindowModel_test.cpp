// What the aggregation result window decides without its window: sort and top N reaching the
// result and the table, the output columns reaching prints and files, the output request.
#include "aggregation/SyukeiResultWindowModel.h"

#include <gtest/gtest.h>

#include <map>

#include "aggregation_fixture.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "output/export/SyukeiCsvOutModel.h"
#include "platform/RecordingDrawingContext.h"

using namespace aggregation_test;
using platform::RecordingDrawingContext;

namespace {

using Record = CTotalDataSyukei::Record;
constexpr int kRow = kSyukeiTableRowHeight;

class SyukeiResultWindowModelTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(m_store); }

  CTotalDataSyukei& Aggregate(int kind, int area) {
    EXPECT_EQ(RunAggregate(m_store, kind, area), JOB_DONE);
    return Result(m_store);
  }

  // Each label drawn in the label column of the table with the 大気 and overall-total texts
  // on its line.
  static std::map<std::string, std::pair<std::string, std::string>> RowsOnScreen(
      const SyukeiTableCanvas& canvas) {
    RecordingDrawingContext dc;
    canvas.Draw(dc);
    std::map<int, std::string> labels;
    std::map<int, std::string> air;
    std::map<int, std::string> overall;
    const int left = SyukeiTableCanvas::kMarginLeft;
    for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
      if (call.from.x == left + 4) labels[call.from.y] = call.text;
      if (call.from.x == left + 278) air[call.from.y] = call.text;
      if (call.from.x == left + 982) overall[call.from.y] = call.text;
    }
    std::map<std::string, std::pair<std::string, std::string>> rows;
    for (const auto& [y, label] : labels) rows[label] = {air[y], overall[y]};
    return rows;
  }

  CVelmoraData m_store;
};

}  // namespace

TEST_F(SyukeiResultWindowModelTest, SortReordersTheTableAndKeepsEachAreaWithItsNumbers) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_EXHAUST, AREA_PREFECTURE);
  SyukeiResultWindowModel model;
  model.SetupResult(result);
  model.Canvas().SetVisibleSize(1064, 400);
  const auto before = RowsOnScreen(model.Canvas());
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before.at("東京都"), std::make_pair(std::string("9,986"), std::string("10,001")));

  struct SortCase {
    int direction;
    int key;
    std::vector<std::string> order;  // areas top to bottom
  };
  const SortCase cases[] = {
      {-1, COLUMN_AIR, {"東京都", "北海道", "大阪府"}},
      {+1, COLUMN_AIR, {"大阪府", "北海道", "東京都"}},
      {-1, SORT_NOTICE_COUNT, {"北海道", "東京都", "大阪府"}},
      {-1, SORT_CODE, {"大阪府", "東京都", "北海道"}},
  };
  for (const SortCase& test : cases) {
    SCOPED_TRACE(testing::Message() << test.direction << " key " << test.key);
    model.Sort(test.direction, test.key);
    RecordingDrawingContext dc;
    model.Canvas().Draw(dc);
    std::vector<std::string> order;
    for (int area = 0; area < 3; ++area) {
      const int y = SyukeiTableCanvas::kMarginTop + (2 + 2 * area) * kRow + 3;
      for (const auto& call : dc.CallsOf(RecordingDrawingContext::Kind::TextOut)) {
        if (call.from.x == SyukeiTableCanvas::kMarginLeft + 4 && call.from.y == y) {
          order.push_back(call.text);
        }
      }
    }
    EXPECT_EQ(order, test.order);
    // Every area shows the numbers it showed before the sort.
    EXPECT_EQ(RowsOnScreen(model.Canvas()), before);
  }
}

TEST_F(SyukeiResultWindowModelTest, OutputColumnsAndTitlesReachPrintsAndFiles) {
  CTotalDataSyukei& result = Aggregate(SYUKEI_INDUSTRY, AREA_PREFECTURE);
  SyukeiResultWindowModel model;
  model.SetupResult(result);
  EXPECT_STREQ(model.GetFirstColumnCaption(), "主たる業種");
  EXPECT_EQ(model.GetTitle1(), "都道府県別 業種別 排出・移動量合計");
  EXPECT_EQ(model.GetTitle2(), "排出年度：2023年度");

  // A band button: the titles as edited and the ticks (届出数 and 大気 off).
  std::array<int, SYUKEI_COLUMN_COUNT> checks{0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
  model.TakeBandState("題1", "題2", checks);
  EXPECT_EQ(result.m_strTitle1, "題1");
  EXPECT_EQ(result.m_strTitle2, "題2");
  EXPECT_EQ(model.GetColumnChecks(), checks);
  // The files take the ticks when an output begins, and keep them if it is cancelled.
  EXPECT_EQ(result.m_bColumns[COLUMN_AIR], 1);
  model.BeginOutput();
  Record header;
  result.GetHeaderRecord(header);
  EXPECT_EQ(header, (Record{"", "水域", "土壌", "埋立", "排出量合計", "下水道", "廃棄物",
                            "移動量合計", "排出・移動量合計"}));
}

TEST_F(SyukeiResultWindowModelTest, OutputRequestAndChoicesByAreaLevel) {
  struct OutputCase {
    int kind;
    int area;
    std::string explanation;
    int unitCaption;
  };
  Choose(m_store.GetSyukeiItem().m_mstCity, {1, 2});
  const OutputCase cases[] = {
      {SYUKEI_EXHAUST, AREA_NATION,
       "全国(全データ)のファイル出力を行います。\r\n( 出力ファイル数：1 )",
       SyukeiCsvOutModel::UNIT_CAPTION_NONE},
      {SYUKEI_EXHAUST, AREA_PREFECTURE,
       "都道府県別にファイル出力を行います。\r\n( 出力ファイル数：3 )",
       SyukeiCsvOutModel::UNIT_CAPTION_PREFECTURES},
      {SYUKEI_MATTER, AREA_CITY, "市区町村別にファイル出力を行います。\r\n( 出力ファイル数：2 )",
       SyukeiCsvOutModel::UNIT_CAPTION_CITIES},
  };
  for (const OutputCase& test : cases) {
    SCOPED_TRACE(test.explanation);
    CTotalDataSyukei& result = Aggregate(test.kind, test.area);
    SyukeiResultWindowModel model;
    model.SetupResult(result);
    const ResultOutputRequest request = model.BeginOutput();
    EXPECT_EQ(request.explanation, test.explanation);
    EXPECT_EQ(request.unitCaption, test.unitCaption);
  }

  // The choices and the top N go into the result: xlsx in one file, two items per area.
  CTotalDataSyukei& result = Aggregate(SYUKEI_MATTER, AREA_PREFECTURE);
  SyukeiResultWindowModel model;
  model.SetupResult(result);
  model.SetDisplayCount(2);
  model.ApplyOutputChoice(1, SyukeiCsvOutModel::UNIT_ONE_FILE);
  EXPECT_EQ(result.m_bExcel, 1);
  EXPECT_EQ(result.m_bOneFile, 1);
  EXPECT_EQ(result.m_nDisplayCount, 2);
  std::vector<Record> records;
  result.AddAreaRecords(0, "北海道", records);
  EXPECT_EQ(records.size(), 3u);  // two items and 合計
  // The hidden unit choice writes one file per area.
  model.ApplyOutputChoice(0, -1);
  EXPECT_EQ(result.m_bExcel, 0);
  EXPECT_EQ(result.m_bOneFile, 0);
}
