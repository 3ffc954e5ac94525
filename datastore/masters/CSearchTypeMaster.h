#pragma once
// One code table of the program held in memory: the fields of a comma-separated cp932 file as
// a grid of records, a title, and a selection flag per record. Master tables of a data year,
// the fixed tables and the facility register all use it; the selection flags are the list
// conditions of search, aggregation and comparison, shown and changed by the pickers.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CSearchTypeMaster {
 public:
  CSearchTypeMaster() = default;
  CSearchTypeMaster(const CSearchTypeMaster& other);
  CSearchTypeMaster& operator=(const CSearchTypeMaster& other);
  virtual ~CSearchTypeMaster() = default;

  // Loads a table of `fields` fields, one record per line, every cell present (an empty field
  // is an empty text, a cell holds at most 255 bytes). The municipality table (title
  // "市区町村") gets its ward links. Returns 0. Throws CCsvfileFormatException with the path,
  // line 0 and kind 256 when the file cannot be opened; a line that is not valid CSV is no
  // error, its fields from the malformed one on read empty.
  int Load(int fields, const std::filesystem::path& path, const std::string& title);
  // As Load, read as a text file (nothing after 0x1A), without ward links; -1 without
  // reading when the table already holds cells.
  int LoadText(int fields, const std::filesystem::path& path, const std::string& title);
  // Loads the facility register: the field count is the largest over its lines (at most the
  // field of the last plausible data year, 2100 - 2000, and those before it), blank lines
  // at the end are no records, an empty field is an absent cell, a cell holds at most 39
  // bytes. Returns 0; throws as Load.
  int LoadAuto(const std::filesystem::path& path, const std::string& title);

  // First record whose cell in `field` is present and equal to `text`; -1 when none or when
  // the field lies outside the table.
  virtual int Find(int field, std::string_view text) const;
  // The next record after `record` whose cell in `field` equals that record's cell; -1 when
  // none. With Find it walks every record holding one text without a scan of the table.
  int FindNext(int field, int record) const;

  // Copies the cell into `out` and returns true; leaves `out` unchanged and returns false when
  // the field or record lies outside the table or the cell is absent.
  bool GetCell(int field, int record, std::string& out) const;
  // The cell's text without a copy; empty for an absent cell or one outside the table. Valid
  // while the table is neither loaded again nor destroyed.
  std::string_view CellView(int field, int record) const;

  int IsSelected(int record) const;
  void SetSelected(int record, int value);
  void ClearSelection();
  int GetSelectedCount() const;
  // 1 when some but not all records are selected: the test for a set list condition.
  int IsPartial() const;

  // Municipality table only: "1" for a city that has wards, the parent city's name for a
  // ward, "0" otherwise. `out` unchanged for another table or a record outside the table.
  bool GetParentCity(int record, std::string& out) const;

  std::string m_strTitle;
  int m_nRecords = 0;
  int m_nFields = 0;

 private:
  // Where one cell's text lies in m_cellText; length -1 for an absent cell.
  struct CellSpan {
    std::uint32_t offset = 0;
    std::int32_t length = -1;
  };
  // Records of one field by text: the first record of each text in an open-addressed table
  // (a flat array: building it allocates once, however many records the table has), and per
  // record the next record with the same text.
  struct FieldSlot {
    std::uint32_t hash = 0;
    std::int32_t record = -1;  // the text's first record; -1 an empty slot
  };
  struct FieldIndex {
    std::vector<FieldSlot> first;  // a power of two, at least twice the present cells
    std::vector<int> next;
  };

  void Reset(int fields, const std::string& title);
  void Fill(const std::vector<std::string_view>& lines, std::size_t maxCellBytes,
            bool emptyIsAbsent);
  void LinkWards();
  bool IsPresent(int field, int record) const;
  const FieldIndex& IndexOf(int field) const;
  // The slot of `text` in `index`: the one that holds its first record, else the empty slot
  // where it would go.
  std::size_t SlotOf(int field, const FieldIndex& index, std::uint32_t hash,
                     std::string_view text) const;

  std::vector<std::string> m_pWardLinks;  // per record: empty (none), "1" or the parent city
  std::string m_cellText;                 // the bytes of every present cell, back to back
  std::vector<CellSpan> m_pCells;         // record-major: record * m_nFields + field
  std::vector<std::int32_t> m_pSelected;

  // Built on the first Find in a field, so that lookups made per row of a data set are
  // hashed instead of scanned; Find may run on a worker and the interface thread at once.
  mutable std::mutex m_indexMutex;
  mutable std::vector<std::unique_ptr<FieldIndex>> m_fieldIndexes;
};
