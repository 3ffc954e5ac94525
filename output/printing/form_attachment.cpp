// The attachment (別紙) part of a notification-form page: a grid with a two-level head and
// one block of three text lines per substance of the page.
#include <string>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/form_page_filling.h"
#include "output/printing/form_texts.h"
#include "output/printing/notification_form.h"
#include "output/printing/print_text_cells.h"
#include "output/printing/printed_fields.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kLeft = 90;
constexpr int kRight = 2800;
constexpr int kHeadHeight = 190;
constexpr int kBlockHeight = 130;
constexpr int kLineStep = 40;
constexpr int kAmountWidth = 240;

// The head's captions, their y below the grid's top.
constexpr PageCaption kHead[] = {
    {100, 40, "別紙"}, {100, 90, "番号"},
    {185, 10, "第一種指定化学物質"}, {975, 10, "排出量"}, {1980, 10, "移動量"},
    {190, 60, "管理"}, {190, 100, "番号"}, {190, 140, "(※)"},
    {280, 60, "名称"}, {975, 60, "大気"}, {1140, 60, "公共用水域"}, {1305, 150, "排出先名称"},
    {1560, 60, "事業所内"}, {1560, 100, "土壌"}, {1725, 60, "事業所内埋立"}, {1890, 150, "場所"},
    {1970, 60, "下水道"}, {2135, 110, "終末処理"}, {2135, 150, "施設名称"},
    {2390, 60, "事業所外"}, {2555, 110, "廃棄物処理方法"}, {2555, 150, "廃棄物の種類"},
};

// The top of the attachment grid below what the page's sheet part takes.
int GridTop(int formPage, int lines) {
  // The grid starts 10 units below the sheet part above it: the main sheet ends at 950 + 50 *
  // max(lines, 1), so 2 lines give 1060, and a continuation ends at 300 + 50 * lines. A later page
  // without continuation rows starts at 250.
  if (formPage == 1) return lines == 0 ? 1010 : 960 + 50 * lines;
  return lines == 0 ? 250 : 310 + 50 * lines;
}

void DrawGrid(platform::DrawingContext& dc, int top, int blocks) {
  // Head of 190 units and 130 per block: 3 blocks end at top + 580.
  const int bottom = top + kHeadHeight + kBlockHeight * blocks;
  DrawLine(dc, kLeft, top, kRight, top);
  DrawLine(dc, 175, top + 50, kRight, top + 50);
  DrawLine(dc, 1295, top + 140, 1550, top + 140);
  DrawLine(dc, 1880, top + 140, 1960, top + 140);
  DrawLine(dc, 2125, top + 100, 2380, top + 100);
  DrawLine(dc, 2545, top + 100, kRight, top + 100);
  DrawLine(dc, kLeft, top + kHeadHeight, kRight, top + kHeadHeight);
  // One rule under each block; the last one falls on the grid's bottom.
  for (int block = 0; block < blocks; ++block) {
    const int y = top + kHeadHeight + kBlockHeight * (block + 1);
    DrawLine(dc, kLeft, y, kRight, y);
  }
  for (const int x : {kLeft, 175, 965, 1960, kRight}) DrawLine(dc, x, top, x, bottom);
  for (const int x : {270, 1130, 1550, 1715, 2380}) DrawLine(dc, x, top + 50, x, bottom);
  for (const int x : {2125, 2545}) DrawLine(dc, x, top + 100, x, bottom);
  for (const int x : {1295, 1880}) DrawLine(dc, x, top + 140, x, bottom);
}

// The substance number and its counterpart of the other numbering era: the newer era's
// number on the first line, the older one's in brackets on the third.
void DrawSubstanceNumber(platform::DrawingContext& dc, const CSearchItem& search, int year,
                         const std::string& number, int top) {
  std::string outside;
  std::string inside;
  // GetNumberPair fills both numbers for the data year; they go on the first line (+10) and the
  // third (+90), 40 apart.
  search.GetNumberPair(year, number, outside, inside);
  dc.TextOut(201, top + 10, RightAligned(outside, 3));
  dc.TextOut(184, top + 90, "(" + RightAligned(inside, 3) + ")");
}

WasteCodeTexts MakeWasteCodeText(const CVelmoraData& store, int record) {
  WasteCodeTexts texts;
  // Every column from the first disposal column to the last waste-kind column is passed to
  // AddWasteCode with its number.
  const int end = kMatterWasteKindFirstColumn + kMatterWasteKindCount;
  for (int column = kMatterDisposalFirstColumn; column < end; ++column) {
    AddWasteCode(texts, column, ReadMatterField(store, record, column));
  }
  return texts;
}

void DrawSubstanceBlock(platform::DrawingContext& dc, CVelmoraData& store, int record, int year,
                        int top) {
  const auto field = [&](int column) { return ReadMatterField(store, record, column); };
  // The year decides which off-site column is printed and whether the sewage-plant name and waste
  // codes are drawn at all.
  const bool from2010 = IsYearFrom2010(year);
  const int line1 = top + 10;
  TextOutCut(dc, 122, line1, 50, field(kMatterAttachNoColumn));
  std::string number;
  store.GetMatterField(record, kMatterNumberColumn, 64, number);
  DrawSubstanceNumber(dc, store.GetSearchItem(), year, number, top);
  TextOutLines(dc, 280, line1, kLineStep, 680, field(kMatterNameColumn), 3);
  TextOutCut(dc, 975, line1, kAmountWidth, field(kMatterAirColumn));
  TextOutCut(dc, 1140, line1, kAmountWidth, field(kMatterWaterColumn));
  TextOutLines(dc, 1305, line1, kLineStep, kAmountWidth, field(kMatterWaterBodyColumn), 3);
  TextOutCut(dc, 1560, line1, kAmountWidth, field(kMatterSoilColumn));
  TextOutCut(dc, 1725, line1, kAmountWidth, field(kMatterLandfillColumn));
  const std::string landfill =
      FormatLandfillType(field(kMatterLandfillPlaceColumn), field(kMatterLandfillPlaceColumn + 1),
                         field(kMatterLandfillPlaceColumn + 2));
  if (!landfill.empty()) dc.TextOut(1890, line1, landfill);
  TextOutCut(dc, 1970, line1, kAmountWidth, field(kMatterSewerColumn));
  TextOutCut(dc, 2390, line1, kAmountWidth,
             field(from2010 ? kMatterOffsiteColumn + 1 : kMatterOffsiteColumn));
  // Before 2010 the block ends here, leaving the sewage-plant and waste columns blank.
  if (!from2010) return;
  TextOutLines(dc, 2135, line1, kLineStep, kAmountWidth, field(kMatterSewagePlantColumn), 3);
  const WasteCodeTexts codes = MakeWasteCodeText(store, record);
  dc.SetFont(g_fontGothic18);
  dc.TextOut(2555, top + 15, codes.treatment);
  dc.TextOut(2555, top + 68, codes.kindLine1);
  dc.TextOut(2555, top + 108, codes.kindLine2);
  // The smaller font is used only for the codes; the block font is set again so the next block and
  // the closing note use it.
  dc.SetFont(g_fontMincho33);
}

}  // namespace

void PrintFormAttachment(const ViewPrintState& view, CVelmoraData& store,
                         platform::DrawingContext& dc) {
  const FormPagePlace place = LocateFormPage(store, view.m_nCurrentPrintPage);
  // A page outside every form's print group draws nothing.
  if (place.group < 0) return;
  // `before` counts the substances placed on earlier pages of the form, `count` those on this one.
  const FormPageShare blocks =
      GetFormBlocksOfPage(place.substances, place.industryLines, place.formPage);
  if (blocks.count <= 0) return;
  const int lines = GetFormLinesOfPage(place.industryLines, place.formPage).count;
  // The grid's top depends on how many further-industry lines this page's sheet part holds.
  const int top = GridTop(place.formPage, lines);
  const int year = store.GetDataYear();

  // Saved state keeps the font and drawing settings from leaking into the other parts drawn on the
  // same page.
  dc.SaveState();
  DrawGrid(dc, top, blocks.count);
  dc.SetFont(g_fontMincho33);
  DrawCaptions(dc, kHead, top);
  for (int block = 0; block < blocks.count; ++block) {
    // Rows come from the group's row list, continuing after the substances of the earlier pages.
    const int record = store.GetPrintGroupRow(PGROUP_ROWS, place.group, blocks.before + block);
    DrawSubstanceBlock(dc, store, record, year, top + kHeadHeight + kBlockHeight * block);
  }
  // The note sits 10 units below the grid's bottom.
  dc.TextOut(kLeft, top + kHeadHeight + kBlockHeight * blocks.count + 10,
             "※2022年度以前においては号番号");
  dc.RestoreState();
}
