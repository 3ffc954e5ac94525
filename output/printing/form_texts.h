#pragma once
// The texts of a notification form that are composed from several fields: addresses with
// their postal code, the landfill type, and the waste-treatment and waste-kind code lists of
// a substance. Toolkit-free.
#include <string>
#include <string_view>

// "〒" with the postal code hyphenated after its third character (at its end when shorter,
// "-" alone when empty), a blank, then prefecture, municipality and town.
std::string FormatAddressText(std::string_view postalCode, std::string_view prefecture,
                              std::string_view municipality, std::string_view town);

// The landfill places that apply ("1" in the flag of 安定型, 管理型, 遮断型) as their
// numbers written together, for example "13".
std::string FormatLandfillType(std::string_view stable, std::string_view controlled,
                               std::string_view isolated);

// The waste codes of one substance of the 41-column attachment: the treatment codes
// ("01,03,07") and the waste kinds in two lines, nine codes on the first.
struct WasteCodeTexts {
  std::string treatment;
  std::string kindLine1;
  std::string kindLine2;
};

// Adds the code of attachment column `column` (16 to 22 treatment, 23 to 40 waste kind)
// when the column's text `field` is exactly "1".
void AddWasteCode(WasteCodeTexts& texts, int column, std::string_view field);
