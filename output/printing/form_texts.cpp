/*
 * Builds the notification form's composite texts from raw field strings. The postal code is split
 * by character rather than by byte, using the CP932 character ends. The landfill and waste-code
 * texts react only to the exact text "1". AddWasteCode is called once per attachment column and
 * appends to one WasteCodeTexts, so the order of the calls sets the order of the codes and the
 * point where the waste kinds move to the second line.
 */
#include "output/printing/form_texts.h"

#include <cstdio>
#include <vector>

#include "datastore/import/basic_file_layout.h"
#include "platform/cp932.h"

namespace {

constexpr std::size_t kPostalCodeHead = 3;
// Nine two-digit codes with their commas fill the first waste-kind line.
constexpr std::size_t kFullKindLine = 26;

// Pads to two digits, so 3 gives "03"; a code of three or more digits is written in full.
std::string TwoDigits(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", code);
  return text;
}

void AppendCode(std::string& line, int code) {
  // The comma goes only between codes, so the first code starts the line bare: 1 then 3 gives
  // "01,03".
  if (!line.empty()) line += ',';
  line += TwoDigits(code);
}

}  // namespace

std::string FormatAddressText(std::string_view postalCode, std::string_view prefecture,
                              std::string_view municipality, std::string_view town) {
  // Each entry is the byte offset where a character ends, so ends[2] is the end of the third
  // character even when characters are double-byte. For example, "1234567" gives "〒123-4567 "
  // followed by the place names, while "12" keeps both characters before the hyphen.
  const std::vector<std::size_t> ends = platform::CharacterEnds(postalCode);
  const std::size_t head = ends.size() >= kPostalCodeHead ? ends[kPostalCodeHead - 1]
                                                          : postalCode.size();
  std::string text = "〒";
  text.append(postalCode.substr(0, head));
  text += '-';
  text.append(postalCode.substr(head));
  text += ' ';
  text.append(prefecture);
  text.append(municipality);
  text.append(town);
  return text;
}

std::string FormatLandfillType(std::string_view stable, std::string_view controlled,
                               std::string_view isolated) {
  std::string text;
  // The digits always come in the order 1, 2, 3, whatever order the flags are set in; no flag set
  // gives an empty text.
  if (stable == "1") text += '1';
  if (controlled == "1") text += '2';
  if (isolated == "1") text += '3';
  return text;
}

void AddWasteCode(WasteCodeTexts& texts, int column, std::string_view field) {
  if (field != "1") return;
  const int firstKind = kMatterWasteKindFirstColumn;
  // A treatment column is numbered from 1 relative to kMatterDisposalFirstColumn, so with the
  // header's range column 18 gives "03". Columns outside both ranges add nothing.
  if (column >= kMatterDisposalFirstColumn && column < firstKind) {
    AppendCode(texts.treatment, column - kMatterDisposalFirstColumn + 1);
  } else if (column >= firstKind && column < firstKind + kMatterWasteKindCount) {
    const int code = column - firstKind + 1;
    // The first line stays below 26 characters until its ninth code is in (9 codes of 2 digits
    // plus 8 commas), so the tenth and later codes go to kindLine2.
    if (texts.kindLine1.size() < kFullKindLine) {
      AppendCode(texts.kindLine1, code);
    } else {
      AppendCode(texts.kindLine2, code);
    }
  }
}
