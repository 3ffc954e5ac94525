#pragma once
// The outcome of one comparison run: rows (facilities, or regions), each a list of substances
// (items), each item one amount block and one presence flag per year column. Year column i
// belongs to page i of the compared pages, column 0 being the page the comparison ran on.
//
// The comparison workers give it its shape and amounts on the job thread; afterwards the
// tables, prints, files and the graph read it on the interface thread and ask it to sort and
// to format amounts and differences, so that screen, print and files agree. No lock: the job
// thread is its only writer until the job has ended.
#include <string>
#include <vector>

#include "comparison/CHikakuRow.h"
#include "datastore/store/CTotalDataBase.h"

class CSyukeiItem;
class CVelmoraData;

namespace platform {
class DrawingContext;
}

class CTotalDataHikaku : public CTotalDataBase {
 public:
  // `condition` is the comparison condition of the store the comparison runs on (not owned).
  explicit CTotalDataHikaku(const CSyukeiItem* condition = nullptr);
  ~CTotalDataHikaku() override;

  // ---- building (job thread) --------------------------------------------------------------
  // Starts from empty: `rows` rows without items, each of `yearColumns` columns. Throws
  // std::bad_alloc.
  void Create(int yearColumns, int rows);
  // Gives the row `count` items, each without a substance, all amounts 0, nothing present.
  void CreateRow(int row, int count);
  // A further row with key `key` and no items, or a further item of `row` as CreateRow makes
  // them: for workers that learn the rows and items as they read the lines.
  int AddRow(int key);
  CHikakuItem& AddItem(int row);
  // Adds 大気 + 水域 + 土壌 + 埋立 into the release total and 下水道 + 廃棄物 into the transfer
  // total of every block; it adds, so it runs once, after every amount is in.
  void CalcTotals();
  void Clear();

  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  int GetYearColumns() const { return m_nYearColumns; }
  CHikakuRow& Row(int row) { return m_rows[static_cast<std::size_t>(row)]; }
  const CHikakuRow& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
  const CHikakuItem& Item(int row, int item) const {
    return Row(row).m_items[static_cast<std::size_t>(item)];
  }
  int GetItemCount(int row) const { return static_cast<int>(Row(row).m_items.size()); }
  // The rows a table shows for a top-N of `displayCount`: never more than there are.
  int GetShownRowCount(int displayCount) const;

  // The data year of each year column, in column order (set by the workers).
  int GetColumnYear(int column) const;
  void SetColumnYears(std::vector<int> years) { m_columnYears = std::move(years); }

  // The item's substance number and name: from the condition's substance table when the item
  // has a record there, else those its lines carried.
  std::string GetMatterNumber(int row, int item) const;
  std::string GetMatterName(int row, int item) const;
  // The correspondence class of the item's substance between the data year of column 0 and
  // that of `column` (CSearchItem::GetCorrespondence of the condition): 0 no counterpart,
  // 1 the same substance, 2 not comparable, 3 comparable.
  int GetCorrespondence(int row, int item, int column) const;

  // ---- sorting (interface thread) ---------------------------------------------------------
  // Facility results: rows by a HikakuSortKey, +1 ascending, -1 descending; `store` is the
  // first compared page's, whose main-sheet records the row keys are. Rows with equal values
  // follow the number value of their reference numbers, ascending.
  void SortRows(int direction, int key, const CVelmoraData& store);
  // The items of every row by a HikakuItemSortKey; equal amounts follow the substance number,
  // ascending.
  void SortItems(int direction, int key);

  // ---- texts (interface thread) -----------------------------------------------------------
  // `correspondence` is GetCorrespondence's class for the column concerned. Amounts are
  // rounded at one decimal and printed whole, half away from zero; `separators` groups the
  // digits with commas (screens and prints, not files).
  //
  // Class 1 or 3: the amount when IsPresent, else empty; class 2: "-"; class 0: empty.
  std::string FormatAmount(int correspondence, int row, int item, int column, int index,
                           bool separators) const;
  // The same for year column 1, the base of an increase/decrease comparison.
  std::string FormatAmount(int correspondence, int row, int item, int index,
                           bool separators) const;
  // Year column 0's amount, without presence or class test.
  std::string FormatPlainAmount(int row, int item, int index, bool separators) const;
  // Year column 0 minus year column 1, each rounded at one decimal first; "-" for class 2.
  // With a context the text colour becomes g_colorPositive above zero and g_colorNegative
  // below; the caller restores it.
  std::string FormatDifference(int correspondence, int row, int item, int index,
                               platform::DrawingContext* context, bool separators) const;
  // Release and transfer totals of the column (no presence test); "-" both for class 2,
  // empty both for class 0.
  void FormatTotals(int correspondence, int row, int item, int column, std::string& release,
                    std::string& transfer, bool separators) const;
  // A line was added for the column and its 大気 amount is not negative.
  bool IsPresent(int row, int item, int column) const;
  // A line was added for the column, or the class is 2 (shown as "-").
  bool IsShown(int correspondence, int row, int item, int column) const;

  const CSyukeiItem* m_pCondition = nullptr;
  std::string m_strUnit;      // "(kg)", "(mg-TEQ)" or "(kg(ダイオキシン類はmg-TEQ))"
  std::string m_strTitle;     // title of the shown table
  std::string m_strSubTitle;  // its second line
  int m_bExcel = 0;           // files: 0 CSV, 1 xlsx; graph images: 0 BMP, 1 JPEG
  int m_bOneFile = 0;         // regional files: 1 all regions in one file

 private:
  CHikakuItem EmptyItem() const;

  std::vector<CHikakuRow> m_rows;
  int m_nYearColumns = 0;
  std::vector<int> m_columnYears;
};
