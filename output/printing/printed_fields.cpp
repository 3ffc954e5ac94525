/*
 * Reads one field of a plant, matter or industry record as a string, each through the store's
 * getter with a buffer size of 1024. ReadPlantItem first turns a column number into the column of
 * the old or new data layout.
 */
#include "output/printing/printed_fields.h"

#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CVelmoraData.h"

namespace {

constexpr int kFieldBuffer = 1024;

}  // namespace

std::string ReadPlantField(const CVelmoraData& store, int record, int column) {
  std::string text;
  store.GetPlantField(record, column, kFieldBuffer, text);
  return text;
}

std::string ReadMatterField(const CVelmoraData& store, int record, int column) {
  std::string text;
  store.GetMatterField(record, column, kFieldBuffer, text);
  return text;
}

std::string ReadIndustryField(const CVelmoraData& store, int record, int column) {
  std::string text;
  store.GetIndustryField(record, column, kFieldBuffer, text);
  return text;
}

// PlantColumnInLayout gives the column as it is stored for the format given by newFormat;
// ReadPlantField then reads that column.
std::string ReadPlantItem(const CVelmoraData& store, int record, int column, bool newFormat) {
  return ReadPlantField(store, record, PlantColumnInLayout(column, newFormat));
}
