/*
 * Reads one facility's details out of the store and paints them. Load copies the main-sheet texts
 * into m_texts and reads most facility columns through PlantColumn for the record's year. It
 * collects the facility's industry lines with a binary search on the reference number, followed by
 * a forward scan. Draw paints the labels, then the white outlined boxes, then the values, each
 * fitted to its box by DrawValue, so painting depends only on what Load last read.
 */
#include "shell/details/CJigyosyoSyosai.h"

#include "datastore/store/CVelmoraData.h"
#include "datastore/import/basic_file_layout.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/cp932.h"
#include "platform/numbers.h"
#include "shell/details/jigyosyo_syosai_layout.h"

namespace {

// A field is read with at most 1023 bytes.
constexpr int kFieldSize = 1024;

// The postal mark and the first three digits make up five bytes.
constexpr std::size_t kPostalHyphenPosition = 5;

std::string PlantField(const CVelmoraData& store, int record, int column) {
  std::string field;
  store.GetPlantField(record, column, kFieldSize, field);
  return field;
}

std::string IndustryField(const CVelmoraData& store, int record, int column) {
  std::string field;
  store.GetIndustryField(record, column, kFieldSize, field);
  return field;
}

// The first record of the industries index whose reference number is not below `key`: the
// index is sorted by reference number (bytes) and then by industry code.
int FirstIndustryAtOrAfter(const CVelmoraData& store, const std::string& key) {
  int low = 0;
  int high = store.GetIndustryCount();
  // This is a lower bound. For reference numbers A, B, B, C and key B, low and high close on index
  // 1, the first B; a key above every number gives the count.
  while (low < high) {
    // Taking low plus half the gap keeps the sum from overflowing int.
    const int middle = low + (high - low) / 2;
    // std::string compares byte by byte, which matches the index's byte order.
    if (IndustryField(store, middle, kReferenceColumn) < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

void DrawValue(platform::DrawingContext& dc, const JigyosyoValueBox& box,
               const std::string& value) {
  // The splitting works on a copy, so that every repaint shows the whole text again.
  std::string line = value;
  std::string rest;
  const int width = box.box.Width();
  switch (box.kind) {
    case JigyosyoValueKind::OneLine:
      SplitTextByWidth(dc, width, line, rest);
      dc.TextOut(box.value.x, box.value.y, line);
      break;
    case JigyosyoValueKind::Lines: {
      int y = box.value.y;
      // Each pass draws the part that fits and carries the rest 12 pixels lower, until the split
      // leaves nothing over; the last part is drawn after the loop. In the notifier address box,
      // three parts land at y 74, 86 and 98.
      while (SplitTextByWidth(dc, width, line, rest)) {
        dc.TextOut(box.value.x, y, line);
        line = std::move(rest);
        y += kJigyosyoLineStep;
      }
      dc.TextOut(box.value.x, y, line);
      break;
    }
    case JigyosyoValueKind::RightAligned:
      SplitTextByWidth(dc, width, line, rest);
      // Right alignment makes value.x the right end of the text: 190 in the employees box, 5
      // pixels inside its right edge at 195. The alignment is set back to left-top for the values
      // drawn after it.
      dc.SetTextAlign(platform::ALIGN_RIGHT | platform::ALIGN_TOP);
      dc.TextOut(box.value.x, box.value.y, line);
      dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
      break;
  }
}

}  // namespace

void CJigyosyoSyosai::Load(const CVelmoraData& store, int plantRecord) {
  const auto field = [&](int column) { return PlantField(store, plantRecord, column); };
  // The record's year selects its column layout, which `shifted` uses to find the 22-column
  // fields.
  const int year = platform::AtoI(field(kPlantYearColumn));
  // `column` of the 22-column layout, read in the record's own layout.
  const auto shifted = [&](int column) { return field(PlantColumn(column, year)); };

  m_texts[JIGYOSYO_NOTIFIER_NAME] = field(kPlantNotifierNameColumn);
  m_texts[JIGYOSYO_REPRESENTATIVE] = field(kPlantRepresentativeColumn);
  m_texts[JIGYOSYO_NOTIFIER_ADDRESS] = field(kPlantNotifierPrefectureColumn) +
                                       field(kPlantNotifierMunicipalityColumn) +
                                       field(kPlantNotifierTownColumn);
  m_texts[JIGYOSYO_COMPANY_NAME] = field(kPlantCompanyColumn);
  m_texts[JIGYOSYO_PREVIOUS_COMPANY_NAME] = shifted(kPlantPreviousCompanyColumn);
  m_texts[JIGYOSYO_FACILITY_NAME] = shifted(kPlantFacilityNameColumn);
  m_texts[JIGYOSYO_PREVIOUS_FACILITY_NAME] = shifted(kPlantPreviousFacilityColumn);
  m_texts[JIGYOSYO_POSTAL_CODE] = FormatPostalCode(shifted(kPlantPostalCodeColumn));
  m_texts[JIGYOSYO_FACILITY_ADDRESS] = shifted(kPlantPrefectureColumn) +
                                       shifted(kPlantMunicipalityColumn) +
                                       shifted(kPlantTownColumn);
  m_texts[JIGYOSYO_EMPLOYEES] = shifted(kPlantEmployeesColumn);
  m_texts[JIGYOSYO_MAIN_INDUSTRY] =
      shifted(kPlantIndustryCodeColumn) + " " + shifted(kPlantIndustryNameColumn);

  // The industry lines of one facility lie together in the index.
  m_industries.clear();
  // The reference number ties the main-sheet record to its industry lines. The scan starts at the
  // first match and stops at the first line with another number or at the end, so a facility
  // without lines gets an empty list.
  const std::string key = field(kReferenceColumn);
  const int count = store.GetIndustryCount();
  for (int record = FirstIndustryAtOrAfter(store, key);
       record < count && IndustryField(store, record, kReferenceColumn) == key; ++record) {
    m_industries.push_back({IndustryField(store, record, kIndustryCodeColumn),
                            IndustryField(store, record, kIndustryNameColumn)});
  }
}

std::string CJigyosyoSyosai::FormatPostalCode(std::string_view field) {
  std::string text = "〒";
  text += field;
  // For "1234567", the hyphen goes in after the first five bytes of "〒1234567", which gives
  // "〒123-4567"; "123-4567" is kept as it is.
  if (platform::FindCharacter(field, '-') == std::string_view::npos) {
    // LeftString keeps whole characters, so a double-byte code is never split by the hyphen.
    text.insert(LeftString(text, kPostalHyphenPosition).size(), "-");
  }
  return text;
}

void CJigyosyoSyosai::Draw(platform::DrawingContext& dc, const platform::Rect& client) const {
  // SaveState and RestoreState hand the context back with the caller's font, colours, mode and
  // alignment.
  dc.SaveState();
  dc.FillSolidRect(client, g_colorBtnFace);
  dc.SetFont(g_fontJigyosyo);
  dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);

  for (const JigyosyoLabel& label : kJigyosyoLabels) {
    dc.TextOut(kJigyosyoLabelX, label.y, label.text);
  }
  // The outlines run along the box's own edges, so the right and bottom edges are included.
  for (const JigyosyoValueBox& value : kJigyosyoValueBoxes) {
    const platform::Rect& box = value.box;
    dc.FillSolidRect(box, kJigyosyoBoxColor);
    DrawLine(dc, box.left, box.top, box.right, box.top);
    DrawLine(dc, box.left, box.bottom, box.right, box.bottom);
    DrawLine(dc, box.left, box.top, box.left, box.bottom);
    DrawLine(dc, box.right, box.top, box.right, box.bottom);
  }
  for (const JigyosyoValueBox& value : kJigyosyoValueBoxes) {
    // m_texts is indexed by each box's `text`, so the layout table alone decides which value
    // appears in which box.
    DrawValue(dc, value, m_texts[value.text]);
  }
  dc.RestoreState();
}
