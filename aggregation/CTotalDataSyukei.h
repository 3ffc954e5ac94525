#pragma once
// The result of one aggregation run: a grid of cells, areas by items, with the run's titles,
// unit label and the choices that govern its printing and files. Three kinds, one per
// SyukeiKind: by destination (one row whose cells are the areas), by industry and by
// substance (one row per area, one cell per item).
//
// The aggregation job shapes the grid (Create), adds into the cells and totals them
// (CalcTotals); afterwards only the interface thread touches it: it sorts the cells of each
// row, edits the titles and output choices, and writes the files.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aggregation/CSyukeiCell.h"
#include "aggregation/SyukeiColumn.h"
#include "aggregation/SyukeiKind.h"
#include "datastore/store/CTotalDataBase.h"

class CSearchConditionSnapshot;
class CSyukeiItem;
class CSearchTypeMaster;

class CTotalDataSyukei : public CTotalDataBase {
 public:
  // The cp932 fields of one line of a file: cells of a workbook row, quoted fields of CSV.
  using Record = std::vector<std::string>;

  CTotalDataSyukei() = default;
  ~CTotalDataSyukei() override = default;

  // The condition the result was made from (the store's aggregation condition, not owned);
  // set before Create.
  void SetCondition(const CSyukeiItem* item) { m_pItem = item; }
  const CSyukeiItem* GetCondition() const { return m_pItem; }
  // The search conditions of the rows aggregated: those of the store's row list when the run
  // started, nullptr when it listed every row.
  void SetSearchConditions(std::shared_ptr<const CSearchConditionSnapshot> conditions) {
    m_pSearchConditions = std::move(conditions);
  }
  const CSearchConditionSnapshot* GetSearchConditions() const { return m_pSearchConditions.get(); }

  // Discards any grid and makes `rows` x `cols` empty cells, then takes year, title and
  // column choices from the condition; each kind then names the areas and items.
  virtual void Create(int rows, int cols);
  // Frees the grid and the area records.
  virtual void Clear();
  // Fills the three totals of every cell.
  void CalcTotals();
  // Reorders the cells of every row by a SyukeiSortKey, `direction` +1 ascending or -1
  // descending; equal values stay in ascending code order of the `kind`'s code table, the
  // code key orders by code in the direction. Whole cells move, so everything an area or
  // item shows travels with it.
  void Sort(int kind, int direction, int key);

  int GetRows() const { return m_nRows; }
  int GetCols() const { return m_nCols; }
  CSyukeiCell& Cell(int row, int col);
  const CSyukeiCell& Cell(int row, int col) const;
  // Areas are the output units of the files: the cells of the single row for the
  // destination kind, the rows otherwise.
  virtual int GetAreaCount() const { return m_nRows; }
  // The area's record in the prefecture or municipality table, -1 for the whole country.
  virtual int GetAreaRecord(int area) const;
  // Field 0 and field 1 of an area record in the condition's table of its level; empty and
  // "全国(全データ)" for the whole country.
  std::string GetAreaCode(int areaRecord) const;
  std::string GetAreaName(int areaRecord) const;
  // The code table of the kind's items (industries or substances); nullptr for destinations.
  const CSearchTypeMaster* GetItemMaster() const;
  // The number of items per area that files and tables show: the top N within the row.
  int GetDisplayedItemCount() const;
  bool IsPerAreaOutput() const { return m_bOneFile == 0; }

  // ---- text rows (the workbook content) -------------------------------------------------
  // The header: an empty first field, then the titles of the selected columns.
  void GetHeaderRecord(Record& record) const;
  // The lines of one area after its header; the destination kind uses the area name.
  virtual void AddAreaRecords(int area, const std::string& areaName,
                              std::vector<Record>& records) const = 0;
  // Appends the value rounded half up at one decimal, as a whole number, and returns what it
  // adds to its column's 合計.
  virtual double FormatValue(int row, int col, double value, Record& record) const;
  // An amount of the cell as it adds into its column's 合計: as stored, except that the
  // substance kind counts an mg-TEQ amount as kilograms in a 合計 of kilograms.
  virtual double InTotalUnit(const CSyukeiCell& cell, double amount) const {
    (void)cell;
    return amount;
  }
  // The tab-separated forms of the above, converted to UTF-8 as they are appended.
  void GetHeaderLine(std::string& line) const;
  void AddHeaderLines(std::vector<std::string>& lines, int area,
                      const std::string& areaName) const;
  void AddTextRows(std::vector<std::string>& lines, int area, const std::string& areaName) const;

  // ---- files ----------------------------------------------------------------------------
  // Writes the result into `folder` as m_bExcel says, one file per area or one for all, the
  // names carrying `timeStamp` ("YYYYMMDDhhmmss"). True when every file was written and
  // closed. On a failure (a file that cannot be created, written or closed, memory running
  // out) every file this output created is removed and `failedFile` names the one that
  // failed.
  bool WriteFiles(const std::filesystem::path& folder, const std::string& timeStamp,
                  std::filesystem::path& failedFile) const;
  bool WriteCsv(const std::filesystem::path& folder, const std::string& timeStamp,
                std::filesystem::path& failedFile) const;
  bool WriteExcel(const std::filesystem::path& folder, const std::string& timeStamp,
                  std::filesystem::path& failedFile) const;
  // The workbook path of an area (the one-file name in one-file output) and its area name.
  void GetExcelFileName(const std::filesystem::path& folder, const std::string& timeStamp,
                        int area, std::filesystem::path& path, std::string& areaName) const;
  // The CSV path of an area (the one-file name in one-file output).
  std::filesystem::path GetCsvFileName(const std::filesystem::path& folder,
                                       const std::string& timeStamp, int area) const;

  std::string m_strTitle;   // area prefix and kind title
  std::string m_strTitle1;  // first title line, edited in the result window
  std::string m_strTitle2;  // second title line
  int m_bColumns[SYUKEI_COLUMN_COUNT] = {};  // per SyukeiColumn: printed and written
  int m_nDisplayCount = 0;  // top N: items per area the files hold (industry, substance)
  int m_bExcel = 0;         // next file output: 0 CSV, 1 xlsx
  int m_bOneFile = 0;       // 0 one file per area, else one file for every area
  std::string m_strUnit;    // "(kg)", "(mg-TEQ)" or "(kg(ダイオキシン類はmg-TEQ))"
  int m_nYear = 0;          // data year
  int m_nHeiseiYear = 0;    // data year - 1988

 protected:
  // "排出量", "業種" or "物質": the kind's word in the file names.
  virtual const char* GetKindWord() const = 0;
  // Whether the last line of an area in a CSV file ends with CR LF (destination kind) or
  // not (the 合計 line of the other kinds); one-file output adds one more CR LF per area.
  virtual bool CsvAreaEndsWithLineEnd() const = 0;
  // The line that opens an area in a one-file CSV output.
  virtual std::string GetCsvAreaLine(int area, const std::string& areaName) const;
  // Industry and substance kinds: one area per row from the condition's area table, and in
  // every row cell j the j-th item record of `itemMaster`.
  void NameAreasAndItems(const CSearchTypeMaster& itemMaster);
  // An item line of the industry and substance kinds: the label, then the first N cells'
  // values of the selected columns, then the 合計 line.
  void AddItemRecords(int row, std::vector<Record>& records) const;
  // The label of an item cell: "code name", the name cut to 250 bytes.
  virtual std::string GetItemLabel(const CSyukeiCell& cell) const;

  const CSyukeiItem* m_pItem = nullptr;
  std::shared_ptr<const CSearchConditionSnapshot> m_pSearchConditions;
  std::vector<CSyukeiCell> m_pCells;  // m_nRows rows of m_nCols cells, row after row
  std::vector<int> m_pAreaRecords;    // per row: the area's record (industry, substance)
  int m_nRows = 0;
  int m_nCols = 0;

 private:
  std::string FileNamePart(const std::string& timeStamp, const std::string& yearText,
                           int area) const;
};
