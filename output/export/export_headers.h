#pragma once
// Column titles of the export's header lines. The basic files' headers name the columns of
// the main sheet, the attachment and the industries files; the merged and statistics
// formats build theirs from the same titles.
#include <array>
#include <string>
#include <vector>

// Main sheet up to 2022 (22 columns).
extern const std::array<const char*, 22> kPlantHeaderTitles;
// Attachment in the 41-column layout; the 15-column layout has titles 0 to 13 and 15.
extern const std::array<const char*, 41> kMatterHeaderTitles;
extern const std::array<const char*, 3> kIndustryHeaderTitles;

// The main sheet's column after which data years from 2023 hold the corporate number.
inline constexpr int kCorporateNumberAfter = 10;
extern const char* const kCorporateNumberTitle;  // "事業所：法人番号"

// A title as data years from 2023 name it: the substance number is a management number.
std::string NewFormatTitle(const char* title, bool newFormat);

// The header of each basic file; `newFormat` is a data year after 2022, `fifteenColumns` the
// attachment layout of data years before 2010.
std::vector<std::string> PlantHeader(bool newFormat);
std::vector<std::string> MatterHeader(bool fifteenColumns, bool newFormat);
std::vector<std::string> IndustryHeader();
