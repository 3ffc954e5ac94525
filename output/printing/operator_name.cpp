/*
 * Draws the operator cell of a plant record. Fields are read through the printed-field helpers,
 * and the name is split to the cell width in the context's current font.
 */
#include "output/printing/operator_name.h"

#include <string>
#include <vector>

#include "datastore/import/basic_file_layout.h"
#include "output/printing/print_text_cells.h"
#include "output/printing/printed_fields.h"

void DrawCorporateNumber(const CVelmoraData& store, int plantRecord, platform::DrawingContext* dc,
                         int x, int y, bool newFormat) {
  if (!newFormat || dc == nullptr) return;
  dc->TextOut(x, y, ReadPlantField(store, plantRecord, kPlantCorporateNumberColumn));
}

void DrawOperatorName(const CVelmoraData& store, int plantRecord, platform::DrawingContext* dc,
                      int x, int y, bool newFormat, int width, int step, int lift) {
  if (dc == nullptr) return;
  const std::vector<std::string> lines = SplitIntoLines(
      *dc, width, ReadPlantItem(store, plantRecord, kPlantCompanyColumn, newFormat), 3);
  int top = y;
  int lineStep = step;
  if (newFormat) {
    // The number takes the first line; each further line closes the lines up.
    lineStep = step - lift * (static_cast<int>(lines.size()) > 1 ? 1 : 0) -
               lift * (static_cast<int>(lines.size()) > 2 ? 1 : 0);
    top = y + lineStep;
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    dc->TextOut(x, top + lineStep * static_cast<int>(line), lines[line]);
  }
}
