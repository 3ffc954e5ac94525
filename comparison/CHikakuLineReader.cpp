/*
 * Fills a CHikakuLine for one attachment record, mostly from the amounts its store keeps in a
 * CMatterAmountCache. The record's text line is split only when its number is not a plain integer,
 * or when the name is wanted. SplitLine reuses m_text and m_fields from call to call. It registers
 * each store's mapped matter file with m_pages once, and counts every line's bytes against that
 * budget.
 */
#include "comparison/CHikakuLineReader.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "datastore/import/basic_file_layout.h"
#include "datastore/store/CMatterAmountCache.h"
#include "datastore/store/CVelmoraData.h"

namespace {

// A line is read only for its name and its number.
constexpr int kColumnsRead = kMatterNumberColumn + 1;
// Read pages beyond this are let go of.
constexpr std::size_t kResidentReadBudget = 4 << 20;

}  // namespace

CHikakuLineReader::CHikakuLineReader() : m_pages(kResidentReadBudget) {}

CHikakuLineReader::~CHikakuLineReader() { m_pages.ReleaseAll(); }

void CHikakuLineReader::Read(const CVelmoraData& store, int record, CHikakuLine& line) {
  const CMatterAmountCache& kept = store.MatterAmountsInJob();
  line.substance = kept.Substance(record);
  line.plainNumber = kept.IsPlainSubstance(record);
  if (line.plainNumber) {
    char digits[16];
    // to_chars writes no terminator, so the number is taken up to `written.ptr`; 16 characters
    // hold any int.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), line.substance);
    line.number.assign(digits, written.ptr);
  } else {
    SplitLine(store, record);
    // The text number is read only for non-plain numbers, which have no exact decimal form to
    // rebuild from `substance`.
    line.number.assign(m_fields.Field(kMatterNumberColumn));
  }
  line.teq = kept.IsMgTeq(record);
  double amounts[AMOUNT_COUNT];  // in MediumKind order
  kept.ReadAmounts(record, amounts);
  std::copy(std::begin(amounts), std::end(amounts), line.amounts.begin());
}

std::string CHikakuLineReader::ReadName(const CVelmoraData& store, int record) {
  SplitLine(store, record);
  return std::string(m_fields.Field(kMatterNameColumn));
}

void CHikakuLineReader::SplitLine(const CVelmoraData& store, int record) {
  // Each store is watched only once, however many of its lines are read.
  if (std::find(m_watched.begin(), m_watched.end(), &store) == m_watched.end()) {
    m_watched.push_back(&store);
    if (const platform::SharedReadFile* file = store.GetMatterFileHandle()) {
      m_pages.Watch(file->Contents());
    }
  }
  store.ReadMatterLine(record, m_text);
  m_pages.Count(m_text.size());
  // Only columns up to the number column are split, since the name and the number are all that is
  // read.
  m_fields.Split(m_text, kColumnsRead);
}
