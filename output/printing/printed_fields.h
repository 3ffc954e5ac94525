#pragma once
// Fields of the basic files as the prints read them: the text of one column of a record,
// at most 1023 bytes, whole characters. Toolkit-free.
#include <string>

class CVelmoraData;

// Main-sheet column `column` as the record's line has it (see PlantColumnInLayout).
std::string ReadPlantField(const CVelmoraData& store, int record, int column);
std::string ReadMatterField(const CVelmoraData& store, int record, int column);
std::string ReadIndustryField(const CVelmoraData& store, int record, int column);

// Column `column` of the 22-column main sheet of the record, read one further on from the
// corporate number on when the sheet is of the 23-column layout (`newFormat`).
std::string ReadPlantItem(const CVelmoraData& store, int record, int column, bool newFormat);
