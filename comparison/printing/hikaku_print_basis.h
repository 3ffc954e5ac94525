#pragma once
// What every comparison print reads at the start of a page, and the texts and drawing steps
// the table prints share: the pens, the aligned texts, the page number, the facility cells
// cut into up to three lines and the amount cells of a year. Toolkit-free.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CSyukeiItem;
class CTotalDataHikaku;
class CVelmoraData;

struct HikakuPrintBasis {
  CVelmoraData* store = nullptr;  // the first compared page's
  const CTotalDataHikaku* result = nullptr;
  const CSyukeiItem* condition = nullptr;
  int dataYear = 0;               // the first compared page's data year
  bool newFormat = false;         // its main sheet carries the corporate number
  std::vector<int> yearColumns;   // the result's year columns in the order printed
  int shownRows = 0;              // the rows of the print (the table's top N)
};

// The basis of a page of `store`'s comparison result; nullopt when the store holds none.
std::optional<HikakuPrintBasis> ReadPrintBasis(const ViewPrintState& view, CVelmoraData& store);

inline constexpr const char* kRoundingNote = "※データは、小数点以下を四捨五入しております。";

// Sets up the page's drawing as every comparison print starts: `font`, black text on an opaque
// white background. EndHikakuPage gives the context back as it was.
void BeginHikakuPage(platform::DrawingContext& dc, const platform::FontSpec& font);
void EndHikakuPage(platform::DrawingContext& dc);
void UseThinPen(platform::DrawingContext& dc);
void UseThickPen(platform::DrawingContext& dc, int width);

// A text at (x, y), its top there, left-aligned, right-aligned or centred on x; an empty text
// draws nothing.
void TextLeft(platform::DrawingContext& dc, int x, int y, const std::string& text);
void TextRight(platform::DrawingContext& dc, int x, int y, const std::string& text);
void TextCentre(platform::DrawingContext& dc, int x, int y, const std::string& text);

// "%d/%dページ" of the page printed and the print's page count.
std::string PageNumberText(const ViewPrintState& view);
// "%dfy" of a year.
std::string FiscalYearText(int year);
// Field 1 of the condition's prefecture record; empty when there is none.
std::string PrefectureName(const CSyukeiItem& condition);
// A title whose "%s" is the prefecture's name.
std::string TitleWithPrefecture(const char* format, const CSyukeiItem& condition);

// The substance number of an item as printed: its pair of the other numbering era.
std::string MatterNumberText(const HikakuPrintBasis& basis, int row, int item);
// The same for a record of the condition's substance table, and its name.
std::string RecordNumberText(const HikakuPrintBasis& basis, int record);
std::string RecordName(const HikakuPrintBasis& basis, int record);

// The amount of `medium` of a year column as the tables print it: column 0 always, another
// only where the item is shown for its correspondence class; digits grouped.
std::string YearAmountText(const HikakuPrintBasis& basis, int row, int item, int column,
                           int medium);

// The facility texts of a row (main-sheet columns of the first compared page's record).
struct FacilityTexts {
  std::string notice;      // 届出先
  std::string submit;      // 提出先
  std::string company;     // 事業者の名称
  std::string facility;    // 事業所の名称
  std::string address;     // 所在地: prefecture, municipality, town
  std::string industryCode;
  std::string industryName;
  std::string matterCount; // 届出物質数
};
FacilityTexts ReadFacilityTexts(const HikakuPrintBasis& basis, int row);

// Where a facility table's head names its facility columns, each caption centred.
struct FacilityCaptions {
  int y;  // of the captions of one line
  int noticeX, submitX, facilityX, addressX;
  int companyX;                                // 事業者名称 alone at y
  int corporateX, corporateY, companyBelowY;   // or 法人番号 above 事業者名称
  int industryX, industryTopY, industryBottomY;  // 主たる above 業種
};
void DrawFacilityCaptions(platform::DrawingContext& dc, const HikakuPrintBasis& basis,
                          const FacilityCaptions& captions);

// A facility cell's text cut at `width` into up to three lines (whatever is left is dropped).
std::array<std::string, 3> CellPieces(platform::DrawingContext& dc, int width,
                                      const std::string& text);
