// Lookups and selection flags of a code table.
#include "datastore/masters/CSearchTypeMaster.h"

#include <algorithm>
#include <functional>

namespace {

// Only the table loaded under this title answers GetParentCity.
const char* const kCityTitle = "市区町村";

// Cut to 32 bits to fit FieldSlot::hash; the build and every lookup hash the same way, so their
// slots agree.
std::uint32_t HashText(std::string_view text) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>()(text));
}

}  // namespace

// The text index points into this table's own cell text, so a copy builds its own.
CSearchTypeMaster::CSearchTypeMaster(const CSearchTypeMaster& other)
    : m_strTitle(other.m_strTitle),
      m_nRecords(other.m_nRecords),
      m_nFields(other.m_nFields),
      m_pWardLinks(other.m_pWardLinks),
      m_cellText(other.m_cellText),
      m_pCells(other.m_pCells),
      m_pSelected(other.m_pSelected),
      m_fieldIndexes(other.m_fieldIndexes.size()) {}

// Copies the cells and flags but no field index: each slot starts empty, so the first Find
// afterwards rebuilds it from this table's cells; the lock guards the index vector against a Find
// running on this table at the same time.
CSearchTypeMaster& CSearchTypeMaster::operator=(const CSearchTypeMaster& other) {
  if (this != &other) {
    m_strTitle = other.m_strTitle;
    m_nRecords = other.m_nRecords;
    m_nFields = other.m_nFields;
    m_pWardLinks = other.m_pWardLinks;
    m_cellText = other.m_cellText;
    m_pCells = other.m_pCells;
    m_pSelected = other.m_pSelected;
    std::lock_guard<std::mutex> lock(m_indexMutex);
    m_fieldIndexes.clear();
    m_fieldIndexes.resize(other.m_fieldIndexes.size());
  }
  return *this;
}

void CSearchTypeMaster::Reset(int fields, const std::string& title) {
  m_strTitle = title;
  m_nFields = fields > 0 ? fields : 0;
  m_nRecords = 0;
  m_pWardLinks.clear();
  m_cellText.clear();
  m_pCells.clear();
  m_pSelected.clear();
  std::lock_guard<std::mutex> lock(m_indexMutex);
  m_fieldIndexes.clear();
}

bool CSearchTypeMaster::IsPresent(int field, int record) const {
  // Record-major cell position: with 3 fields, field 1 of record 2 is cell 7; length -1 marks an
  // absent cell.
  return field >= 0 && field < m_nFields && record >= 0 && record < m_nRecords &&
         m_pCells[static_cast<std::size_t>(record) * m_nFields + field].length >= 0;
}

std::string_view CSearchTypeMaster::CellView(int field, int record) const {
  if (!IsPresent(field, record)) {
    return {};
  }
  const CellSpan& cell = m_pCells[static_cast<std::size_t>(record) * m_nFields + field];
  return std::string_view(m_cellText).substr(cell.offset, static_cast<std::size_t>(cell.length));
}

bool CSearchTypeMaster::GetCell(int field, int record, std::string& out) const {
  if (!IsPresent(field, record)) {
    return false;
  }
  out.assign(CellView(field, record));
  return true;
}

// Callers check `field` first; a built index stays in place until Reset or assignment clears the
// vector, so the returned reference outlives the lock.
const CSearchTypeMaster::FieldIndex& CSearchTypeMaster::IndexOf(int field) const {
  std::lock_guard<std::mutex> lock(m_indexMutex);
  std::unique_ptr<FieldIndex>& slot = m_fieldIndexes[static_cast<std::size_t>(field)];
  if (!slot) {
    auto index = std::make_unique<FieldIndex>();
    // Sized by the present cells, not the records: many of a register's year fields are
    // absent.
    std::size_t present = 0;
    for (int record = 0; record < m_nRecords; ++record) {
      present += IsPresent(field, record) ? 1 : 0;
    }
    // A power of two at least twice the present cells, so probing always meets an empty slot: 5
    // present cells give 16 slots, none give 2.
    std::size_t slots = 2;
    while (slots < 2 * present) {
      slots *= 2;
    }
    index->first.resize(slots);
    index->next.assign(static_cast<std::size_t>(m_nRecords), -1);
    // Walking backwards leaves each text's earliest record as its first and chains the rest
    // in file order.
    for (int record = m_nRecords - 1; record >= 0; --record) {
      if (!IsPresent(field, record)) {
        continue;
      }
      const std::string_view text = CellView(field, record);
      const std::uint32_t hash = HashText(text);
      FieldSlot& entry = index->first[SlotOf(field, *index, hash, text)];
      // Records 1, 4 and 7 holding one text: 7 is stored, then 4 takes its slot with next[4] = 7,
      // then 1 with next[1] = 4.
      if (entry.record >= 0) {
        index->next[static_cast<std::size_t>(record)] = entry.record;
      }
      entry = {hash, record};
    }
    slot = std::move(index);
  }
  return *slot;
}

std::size_t CSearchTypeMaster::SlotOf(int field, const FieldIndex& index, std::uint32_t hash,
                                      std::string_view text) const {
  const std::size_t mask = index.first.size() - 1;
  // Linear probing that wraps through the mask; the hash is compared before the text, so most
  // mismatches cost no CellView.
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const FieldSlot& entry = index.first[at];
    if (entry.record < 0 || (entry.hash == hash && CellView(field, entry.record) == text)) {
      return at;
    }
  }
}

int CSearchTypeMaster::Find(int field, std::string_view text) const {
  // An empty table returns -1 without building an index; a text not in the field reaches an empty
  // slot, whose record is -1.
  if (field < 0 || field >= m_nFields || m_nRecords == 0) {
    return -1;
  }
  const FieldIndex& index = IndexOf(field);
  return index.first[SlotOf(field, index, HashText(text), text)].record;
}

int CSearchTypeMaster::FindNext(int field, int record) const {
  if (!IsPresent(field, record)) {
    return -1;
  }
  // Follows the chain built in IndexOf, so records come in file order and the last one gives -1.
  return IndexOf(field).next[static_cast<std::size_t>(record)];
}

int CSearchTypeMaster::IsSelected(int record) const {
  if (record < 0 || record >= m_nRecords) {
    return 0;
  }
  return m_pSelected[static_cast<std::size_t>(record)];
}

void CSearchTypeMaster::SetSelected(int record, int value) {
  if (record >= 0 && record < m_nRecords) {
    m_pSelected[static_cast<std::size_t>(record)] = value;
  }
}

void CSearchTypeMaster::ClearSelection() { std::fill(m_pSelected.begin(), m_pSelected.end(), 0); }

int CSearchTypeMaster::GetSelectedCount() const {
  // Only flags equal to 1 are counted, so another nonzero value set through SetSelected does not
  // count.
  return static_cast<int>(std::count(m_pSelected.begin(), m_pSelected.end(), 1));
}

int CSearchTypeMaster::IsPartial() const {
  const int count = GetSelectedCount();
  // With 3 records, 1 selected gives 1; none or all 3 give 0, as does an empty table.
  return count != 0 && count != m_nRecords ? 1 : 0;
}

bool CSearchTypeMaster::GetParentCity(int record, std::string& out) const {
  if (m_strTitle != kCityTitle || record < 0 || record >= m_nRecords) {
    return false;
  }
  const std::size_t position = static_cast<std::size_t>(record);
  // A table that got no ward links, as after LoadText, answers "0" for every record.
  if (position >= m_pWardLinks.size() || m_pWardLinks[position].empty()) {
    out = "0";
  } else {
    out = m_pWardLinks[position];
  }
  return true;
}
