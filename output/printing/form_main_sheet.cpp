// The main sheet (本紙) of a notification form on the facility's first page, and the
// continuation of its further industries on the pages after it.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "datastore/conditions/CSearchItem.h"
#include "datastore/helpers/text_helpers.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/form_page_filling.h"
#include "output/printing/form_texts.h"
#include "output/printing/notification_form.h"
#include "output/printing/operator_name.h"
#include "output/printing/print_text_cells.h"
#include "output/printing/printed_fields.h"
#include "platform/numbers.h"
#include "platform/shared_resources.h"

namespace {

constexpr int kLeft = 90;
constexpr int kRight = 2800;
// Every row of both grids is this high; text sits 10 units below a row's top rule.
constexpr int kRowHeight = 50;

// Captions of the main-sheet grid; the corporate number's caption is added for new data.
constexpr PageCaption kFirstSheetLabels[] = {
    {100, 260, "届出先："},
    {98, 340, "届"}, {98, 390, "出"}, {98, 440, "者"},
    {150, 310, "氏名又は名称"}, {150, 360, "法人代表者氏名"}, {150, 410, "所在地"},
    {2210, 410, "都道府県コード"}, {2210, 460, "市区町村コード"},
    {98, 540, "事"}, {98, 590, "業"}, {98, 640, "所"},
    {150, 510, "事業者の名称"}, {150, 560, "事業者の名称(前回)"}, {150, 610, "事業所の名称"},
    {150, 660, "事業所の名称(前回)"}, {150, 710, "事業所所在地"},
    {2210, 710, "都道府県コード"}, {2210, 760, "市区町村コード"},
    {150, 810, "事業所において常時使用される従業員の数："},
    {1300, 810, "別紙枚数(物質数)："},
    {200, 860, "区分"}, {400, 860, "業種コード"}, {650, 860, "業種名"},
    {200, 910, "主たるもの"}, {200, 960, "従たるもの"},
};

void HorizontalLines(platform::DrawingContext& dc, std::initializer_list<int> ys, int x1,
                     int x2) {
  for (const int y : ys) DrawLine(dc, x1, y, x2, y);
}

void VerticalLines(platform::DrawingContext& dc, std::initializer_list<int> xs, int y1, int y2) {
  for (const int x : xs) DrawLine(dc, x, y1, x, y2);
}

// An address in two lines of the cell's width; what is left after them is not printed.
void DrawAddress(platform::DrawingContext& dc, int y, const std::string& address) {
  // The second address line is one row lower: 410 and 460 for the notifier.
  TextOutLines(dc, 510, y, kRowHeight, 1680, address, 2);
}

// The prefecture and municipality codes of the area names, one under the other.
void DrawAreaCodes(platform::DrawingContext& dc, const CSearchItem& search, int y,
                   const std::string& prefecture, const std::string& municipality) {
  std::string prefectureCode;
  std::string municipalityCode;
  // GetAreaCode looks the codes up from the prefecture and municipality texts.
  search.GetAreaCode(prefecture, municipality, prefectureCode, municipalityCode);
  dc.TextOut(2510, y, prefectureCode);
  dc.TextOut(2510, y + kRowHeight, municipalityCode);
}

// One further-industry row: its caption, code and name.
void DrawIndustryRow(platform::DrawingContext& dc, const CVelmoraData& store, int record,
                     int y) {
  dc.TextOut(200, y, "従たるもの");
  // The code is right-aligned in 4 characters and cut to the cell's width.
  TextOutCut(dc, 400, y, 230, RightAligned(ReadIndustryField(store, record, kIndustryCodeColumn), 4));
  TextOutCut(dc, 650, y, 2150, ReadIndustryField(store, record, kIndustryNameColumn));
}

}  // namespace

void PrintFormFirstSheet(const ViewPrintState& view, CVelmoraData& store,
                         platform::DrawingContext& dc) {
  const FormPagePlace place = LocateFormPage(store, view.m_nCurrentPrintPage);
  if (place.group < 0) return;
  const int plant = place.plantRecord;
  // The plant's year, read as an integer, decides isNew; it adds the corporate-number divider and
  // caption and is passed to ReadPlantItem and DrawCorporateNumber.
  const bool isNew =
      IsYearFrom2023(platform::AtoI(ReadPlantField(store, plant, kPlantYearColumn)));
  const auto item = [&](int column) { return ReadPlantItem(store, plant, column, isNew); };
  // Only the further-industry lines placed on page 1 extend this sheet.
  const int lines = GetFormLinesOfPage(place.industryLines, 1).count;
  // At least one further-industry row is always drawn: 0 lines give a bottom of 1000, for the dash
  // placeholders; 3 lines give 1100.
  const int bottom = 950 + kRowHeight * std::max(lines, 1);

  dc.SaveState();
  dc.SetFont(g_fontMincho33);
  HorizontalLines(dc, {250, 300, 500}, kLeft, kRight);
  HorizontalLines(dc, {350, 400, 550, 600, 650, 700, 800, 850}, 140, kRight);
  HorizontalLines(dc, {450, 750}, 2200, kRight);
  HorizontalLines(dc, {900, 950}, 190, kRight);
  // Rules go only between further-industry rows: the one at 950 is already drawn and the bottom
  // rule follows.
  for (int line = 1; line < lines; ++line) {
    DrawLine(dc, 190, 950 + kRowHeight * line, kRight, 950 + kRowHeight * line);
  }
  DrawLine(dc, kLeft, bottom, kRight, bottom);
  VerticalLines(dc, {kLeft}, 250, bottom);
  VerticalLines(dc, {140}, 300, bottom);
  VerticalLines(dc, {190, 390, 640}, 850, bottom);
  VerticalLines(dc, {490}, 300, 800);
  VerticalLines(dc, {1290}, 800, 850);
  VerticalLines(dc, {2200, 2500}, 400, 500);
  VerticalLines(dc, {2200, 2500}, 700, 800);
  // For new data the corporate-number row gets its own caption cell.
  if (isNew) VerticalLines(dc, {2200, 2500}, 500, 550);
  VerticalLines(dc, {kRight}, 250, bottom);

  DrawCaptions(dc, kFirstSheetLabels);
  if (isNew) dc.TextOut(2210, 510, "法人番号");

  const CSearchItem& search = store.GetSearchItem();
  TextOutCut(dc, 270, 260, 2520, item(kPlantNoticeColumn));
  TextOutCut(dc, 510, 310, 2280, item(kPlantNotifierNameColumn));
  TextOutCut(dc, 510, 360, 2280, item(kPlantRepresentativeColumn));
  DrawAddress(dc, 410,
              FormatAddressText(item(kPlantNotifierPostalCodeColumn),
                                item(kPlantNotifierPrefectureColumn),
                                item(kPlantNotifierMunicipalityColumn),
                                item(kPlantNotifierTownColumn)));
  DrawAreaCodes(dc, search, 410, item(kPlantNotifierPrefectureColumn),
                item(kPlantNotifierMunicipalityColumn));
  TextOutCut(dc, 510, 510, 1600, item(kPlantCompanyColumn));
  DrawCorporateNumber(store, plant, &dc, 2510, 510, isNew);
  TextOutCut(dc, 510, 560, 2280, item(kPlantPreviousCompanyColumn));
  TextOutCut(dc, 510, 610, 2280, item(kPlantFacilityNameColumn));
  TextOutCut(dc, 510, 660, 2280, item(kPlantPreviousFacilityColumn));
  DrawAddress(dc, 710,
              FormatAddressText(item(kPlantPostalCodeColumn), item(kPlantPrefectureColumn),
                                item(kPlantMunicipalityColumn), item(kPlantTownColumn)));
  DrawAreaCodes(dc, search, 710, item(kPlantPrefectureColumn), item(kPlantMunicipalityColumn));
  // The employee count is right-aligned in 6 characters before its unit.
  TextOutCut(dc, 880, 810, 400, RightAligned(item(kPlantEmployeesColumn), 6) + "人");
  TextOutCut(dc, 1700, 810, 1090, RightAligned(item(kPlantMatterCountColumn), 3) + "枚(物質)");
  TextOutCut(dc, 400, 910, 230, RightAligned(item(kPlantIndustryCodeColumn), 4));
  TextOutCut(dc, 650, 910, 2150, item(kPlantIndustryNameColumn));

  // Without further industries, the row shows dashes instead of a code and a name.
  if (lines == 0) {
    dc.TextOut(400, 960, " －");
    dc.TextOut(650, 960, " －");
  }
  for (int line = 0; line < lines; ++line) {
    // The first page takes further industries from the group's first industry record onward.
    DrawIndustryRow(dc, store, place.firstIndustry + line, 960 + kRowHeight * line);
  }
  dc.RestoreState();
}

void PrintFormNextSheet(const ViewPrintState& view, CVelmoraData& store,
                        platform::DrawingContext& dc) {
  const FormPagePlace place = LocateFormPage(store, view.m_nCurrentPrintPage);
  if (place.group < 0) return;
  // `before` counts the further-industry lines placed on earlier pages.
  const FormPageShare lines = GetFormLinesOfPage(place.industryLines, place.formPage);
  // Pages without continuation rows draw nothing; the attachment grid then starts at 250.
  if (lines.count <= 0) return;
  // A head row from 250 to 300, then one row per line: 2 lines end at 400.
  const int bottom = 300 + kRowHeight * lines.count;

  dc.SaveState();
  dc.SetFont(g_fontMincho33);
  HorizontalLines(dc, {250, bottom}, kLeft, kRight);
  DrawLine(dc, 190, 300, kRight, 300);
  for (int line = 0; line < lines.count; ++line) {
    // One rule under each row; the last falls on `bottom`.
    DrawLine(dc, 190, 350 + kRowHeight * line, kRight, 350 + kRowHeight * line);
  }
  VerticalLines(dc, {kLeft, 140, 190, 390, 640, kRight}, 250, bottom);
  dc.TextOut(200, 260, "区分");
  dc.TextOut(400, 260, "業種コード");
  dc.TextOut(650, 260, "業種名");
  for (int line = 0; line < lines.count; ++line) {
    // Rows continue after the records shown on earlier pages.
    DrawIndustryRow(dc, store, place.firstIndustry + lines.before + line,
                    310 + kRowHeight * line);
  }
  dc.RestoreState();
}
