/*
 * Supplies the setup and helpers that the comparison prints share. ReadPrintBasis gathers the
 * page's basis: the result, the condition, the data year of column 0, the format flag, the printed
 * year order and the shown row count. BeginHikakuPage saves the context's state and EndHikakuPage
 * restores it, so a print pairs them around its drawing, and the pen and Text helpers change the
 * context in between. The text helpers read prefecture, substance and plant cells, giving an empty
 * string where a cell can't be read, and the Text helpers draw nothing for an empty string.
 */
#include "comparison/printing/hikaku_print_basis.h"

#include <cstdio>

#include "comparison/CTotalDataHikaku.h"
#include "comparison/hikaku_year_columns.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/year_helpers.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/print_text_cells.h"
#include "output/printing/printed_fields.h"
#include "platform/shared_resources.h"

namespace {

// These are field indexes of the condition's substance table, number first and name second.
constexpr int kChemNumberField = 0;
constexpr int kChemNameField = 1;
constexpr int kPrefectureNameField = 1;

}  // namespace

std::optional<HikakuPrintBasis> ReadPrintBasis(const ViewPrintState& view, CVelmoraData& store) {
  // The cast gives null both when the store holds no result and when its result is of another
  // type.
  const auto* result = dynamic_cast<const CTotalDataHikaku*>(store.GetHikakuResult());
  if (result == nullptr) return std::nullopt;
  HikakuPrintBasis basis;
  basis.store = &store;
  basis.result = result;
  basis.condition = &store.GetHikakuItem();
  // The year of column 0 decides the format flag and the substance numbering for the whole print.
  basis.dataYear = result->GetColumnYear(0);
  basis.newFormat = IsYearFrom2023(basis.dataYear);
  basis.yearColumns = YearColumnsAscending(*result);
  basis.shownRows = result->GetShownRowCount(view.m_printSettings.m_nDisplayCount);
  return basis;
}

void BeginHikakuPage(platform::DrawingContext& dc, const platform::FontSpec& font) {
  // Every call must be matched by EndHikakuPage, which restores this saved state.
  dc.SaveState();
  dc.SetFont(font);
  // In opaque mode each text's cell is filled with the white background behind it.
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  dc.SetBackgroundColor(g_colorWhite);
  dc.SetTextColor(g_colorBlack);
}

void EndHikakuPage(platform::DrawingContext& dc) { dc.RestoreState(); }

void UseThinPen(platform::DrawingContext& dc) { dc.SetPen(g_colorBlack, 0); }

void UseThickPen(platform::DrawingContext& dc, int width) { dc.SetPen(g_colorBlack, width); }

void TextLeft(platform::DrawingContext& dc, int x, int y, const std::string& text) {
  // Alignment is set on every call because the three helpers share the context's single setting;
  // an empty text returns first and leaves that setting unchanged.
  if (text.empty()) return;
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.TextOut(x, y, text);
}

void TextRight(platform::DrawingContext& dc, int x, int y, const std::string& text) {
  if (text.empty()) return;
  dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
  dc.TextOut(x, y, text);
}

void TextCentre(platform::DrawingContext& dc, int x, int y, const std::string& text) {
  if (text.empty()) return;
  dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
  dc.TextOut(x, y, text);
}

std::string PageNumberText(const ViewPrintState& view) {
  // Page 3 of 12 gives "3/12ページ"; a longer text is cut to fit the 64-byte buffer.
  char text[64];
  std::snprintf(text, sizeof text, "%d/%dページ", view.m_nCurrentPrintPage,
                view.m_printSettings.m_nPageCount);
  return text;
}

std::string FiscalYearText(int year) { return std::to_string(year) + "fy"; }

std::string PrefectureName(const CSyukeiItem& condition) {
  std::string name;
  // A failed read yields an empty name rather than whatever GetCell left in it.
  if (!condition.m_mstPref.GetCell(kPrefectureNameField, condition.m_nPref, name)) name.clear();
  return name;
}

std::string TitleWithPrefecture(const char* format, const CSyukeiItem& condition) {
  char text[256];
  // The format must take exactly one string argument; a result longer than 255 bytes is cut.
  std::snprintf(text, sizeof text, format, PrefectureName(condition).c_str());
  return text;
}

void DrawFacilityCaptions(platform::DrawingContext& dc, const HikakuPrintBasis& basis,
                          const FacilityCaptions& captions) {
  TextCentre(dc, captions.noticeX, captions.y, "届出先");
  TextCentre(dc, captions.submitX, captions.y, "提出先");
  TextCentre(dc, captions.facilityX, captions.y, "事業所名称");
  TextCentre(dc, captions.addressX, captions.y, "事業所所在地");
  if (basis.newFormat) {
    TextCentre(dc, captions.corporateX, captions.corporateY, "法人番号");
    TextCentre(dc, captions.companyX, captions.companyBelowY, "事業者名称");
  } else {
    TextCentre(dc, captions.companyX, captions.y, "事業者名称");
  }
  TextCentre(dc, captions.industryX, captions.industryTopY, "主たる");
  TextCentre(dc, captions.industryX, captions.industryBottomY, "業種");
}

std::string MatterNumberText(const HikakuPrintBasis& basis, int row, int item) {
  std::string text;
  // FormatNumber writes the printed number into text according to the data year.
  basis.store->GetSearchItem().FormatNumber(basis.dataYear,
                                           basis.result->GetMatterNumber(row, item), text);
  return text;
}

std::string RecordNumberText(const HikakuPrintBasis& basis, int record) {
  std::string number;
  std::string text;
  // When the record's number can't be read, the text stays empty.
  if (basis.condition->m_mstChem.GetCell(kChemNumberField, record, number)) {
    basis.store->GetSearchItem().FormatNumber(basis.dataYear, number, text);
  }
  return text;
}

std::string RecordName(const HikakuPrintBasis& basis, int record) {
  std::string name;
  if (!basis.condition->m_mstChem.GetCell(kChemNameField, record, name)) name.clear();
  return name;
}

std::string YearAmountText(const HikakuPrintBasis& basis, int row, int item, int column,
                           int medium) {
  const CTotalDataHikaku& result = *basis.result;
  const int correspondence = result.GetCorrespondence(row, item, column);
  // Column 0 is always printed; any other column prints only where IsShown accepts the item for
  // its correspondence, otherwise an empty cell results.
  if (column != 0 && !result.IsShown(correspondence, row, item, column)) return {};
  return result.FormatAmount(correspondence, row, item, column, medium, true);
}

FacilityTexts ReadFacilityTexts(const HikakuPrintBasis& basis, int row) {
  const CVelmoraData& store = *basis.store;
  // Rows are keyed by plant, and all of the row's texts come from that plant's record.
  const int plant = basis.result->Row(row).m_nKey;
  const bool isNew = basis.newFormat;
  FacilityTexts texts;
  texts.notice = ReadPlantItem(store, plant, kPlantNoticeColumn, isNew);
  texts.submit = ReadPlantItem(store, plant, kPlantSubmitColumn, isNew);
  texts.company = ReadPlantItem(store, plant, kPlantCompanyColumn, isNew);
  texts.facility = ReadPlantItem(store, plant, kPlantFacilityNameColumn, isNew);
  // The three address parts are joined with no separator between them.
  texts.address = ReadPlantItem(store, plant, kPlantPrefectureColumn, isNew) +
                  ReadPlantItem(store, plant, kPlantMunicipalityColumn, isNew) +
                  ReadPlantItem(store, plant, kPlantTownColumn, isNew);
  texts.industryCode = ReadPlantItem(store, plant, kPlantIndustryCodeColumn, isNew);
  texts.industryName = ReadPlantItem(store, plant, kPlantIndustryNameColumn, isNew);
  texts.matterCount = ReadPlantItem(store, plant, kPlantMatterCountColumn, isNew);
  return texts;
}

std::array<std::string, 3> CellPieces(platform::DrawingContext& dc, int width,
                                      const std::string& text) {
  std::array<std::string, 3> pieces;
  // The split is asked for at most three lines; the array starts with three empty strings, so
  // callers can index 0 to 2 whatever the text's length, and missing pieces draw nothing.
  std::vector<std::string> lines = SplitIntoLines(dc, width, text, 3);
  for (std::size_t line = 0; line < lines.size(); ++line) pieces[line] = std::move(lines[line]);
  return pieces;
}
