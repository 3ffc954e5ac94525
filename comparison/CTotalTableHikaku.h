#pragma once
// The drawing and file-writing model of one block of a comparison table: one row of a
// comparison result, that is one facility, or one region in the regional comparison. A table
// window makes one model per result row, binds it (SetData), sets its block rectangle to
// GetBlockSize, asks the visible ones to draw themselves at an offset and to hit-test a click,
// and asks its first model to write the table's files. Six kinds derive from it: the facility
// multi-year kinds Away, AwayMatter and AwayExhaust, the increase/decrease kinds Incs and
// IncsMatter, and the regional kind Pair.
//
// Models are toolkit-free and keep nothing between draws: every draw and every file reads the
// result, the condition and the facility's main-sheet fields again. Interface thread only,
// after the comparison job has ended.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comparison/CHikakuTableFile.h"
#include "comparison/hikaku_year_columns.h"
#include "platform/drawing.h"

class CSearchItem;
class CSyukeiItem;
class CTotalDataHikaku;
class CVelmoraData;

// The texts a comparison table shows of a facility's main-sheet record.
struct HikakuFacilityTexts {
  std::string notice;          // 届出先
  std::string submit;          // 提出先
  std::string company;         // 事業者名称
  std::string facility;        // 事業所名称, the link to the facility's details
  std::string address;         // 事業所所在地, its three parts joined
  std::string industryCode;    // 主たる業種: code
  std::string industryName;    // and name
  std::string substanceCount;  // 届出数
};

class CTotalTableHikaku {
 public:
  using Record = CHikakuTableFile::Record;

  // Width unit and row height of the screen tables, in pixels: every horizontal position is a
  // whole number of units, every vertical one a whole number of rows.
  static constexpr int kUnit = 4;
  static constexpr int kRowHeight = 16;
  static constexpr int kMaxYears = HikakuYearSlots::kSlots;
  // A cell kind of HitTest: the facility name, the only link of the tables.
  static constexpr int kCellFacilityName = 0;

  CTotalTableHikaku() = default;
  virtual ~CTotalTableHikaku() = default;
  CTotalTableHikaku(const CTotalTableHikaku&) = delete;
  CTotalTableHikaku& operator=(const CTotalTableHikaku&) = delete;

  // Binds the model to `row` of the result held by the first page's store; `pages` are the
  // compared pages' stores, the current page first (for the increase/decrease comparison the
  // target, then the base). Takes the compared years from the result's year columns and sets
  // the result's title. Throws std::invalid_argument on an empty list.
  virtual void SetData(const std::vector<CVelmoraData*>& pages, int row);
  // The number of result rows the table shows (its top N): the files hold exactly these rows.
  // The regional kind shows every region and this many substances in each.
  void SetDisplayCount(int count) { m_nDisplayCount = count; }
  int GetDisplayCount() const { return m_nDisplayCount; }

  // The size of this model's block in pixels; the window sets m_rcBlock to (0, 0, size).
  virtual platform::Size GetBlockSize() const = 0;
  // Draws the block at m_rcBlock moved by `offset`; leaves the context as it found it.
  virtual void Draw(platform::DrawingContext& dc, platform::Point offset) const = 0;
  // The window's column header of this kind, with the unit label and the rounding note, in
  // the margin above the first block, whose top-left corner is drawn at `origin`; leaves the
  // context as it found it. The regional kind's blocks carry their own heads: it draws only
  // the unit label.
  virtual void DrawHeader(platform::DrawingContext& dc, platform::Point origin) const = 0;
  // The window's margin above the first block, which holds the header.
  virtual int GetHeaderMargin() const = 0;
  // True when `point` (relative to the block's top-left corner) lies on a drawn line of the
  // facility name; then `item` and `cellKind` (each when given) become 0 and
  // kCellFacilityName. `dc` only measures text.
  virtual bool HitTest(platform::DrawingContext& dc, platform::Point point, int* item,
                       int* cellKind) const;

  // The table's files in `folder`, named with `timeStamp` ("YYYYMMDDhhmmss"): the facility
  // multi-year table for the three Away kinds; Incs and Pair write their own formats. True
  // when every file was written and closed; on a failure (a file that cannot be created,
  // written or closed, memory running out) every file this output created is removed and
  // `failedFile` names the one that failed.
  virtual bool OutputCsv(const std::filesystem::path& folder, const std::string& timeStamp,
                         std::filesystem::path& failedFile) const;
  virtual bool OutputExcel(const std::filesystem::path& folder, const std::string& timeStamp,
                           std::filesystem::path& failedFile) const;
  // The substance increase/decrease table of the IncsMatter kind, as above.
  bool OutputIncsMatterCsv(const std::filesystem::path& folder, const std::string& timeStamp,
                           std::filesystem::path& failedFile) const;
  bool OutputIncsMatterExcel(const std::filesystem::path& folder, const std::string& timeStamp,
                             std::filesystem::path& failedFile) const;

  int GetRow() const { return m_nRow; }
  int GetYearCount() const { return m_nYearCount; }
  // The result column shown as the k-th year from the left: the compared years ascend, and
  // pages of one year keep their own columns in page order.
  int GetDisplayColumn(int k) const { return m_nDispColumn[static_cast<std::size_t>(k)]; }
  int GetDisplayYear(int k) const { return m_nDispYear[static_cast<std::size_t>(k)]; }

  // The block's extent relative to its own origin, set by the window.
  platform::Rect m_rcBlock;

 protected:
  CTotalDataHikaku& Result() const;
  CSyukeiItem& Condition() const;
  CVelmoraData& Store() const { return *m_pData; }
  // The first page's data year (its condition's year text), which picks the main-sheet
  // layout and the numbering era of the substance numbers.
  int FirstDataYear() const;
  // Field 1 of the condition's chosen prefecture (m_nPref), empty when there is none.
  std::string PrefectureName() const;
  HikakuFacilityTexts ReadFacility(int record) const;
  // The substance number with its counterpart in the other numbering era.
  std::string FormattedNumber(int row, int item) const;

  // ---- file lines ---------------------------------------------------------------------
  // The formatted number, a blank and the name cut to 250 bytes.
  std::string SubstanceCell(int row, int item) const;
  // The six amounts of the year column as files write them (no separators), when the item
  // is shown there, else six empty fields.
  void AppendAmountFields(Record& record, int row, int item, int column) const;
  // The six differences target minus base, without colour.
  void AppendDifferenceFields(Record& record, int row, int item) const;
  // "排出量-大気-2019fy" ... "移動量-廃棄物-2019fy" of the year's text, and
  // "増減量-排出量-大気" ...
  static void AppendYearHeaderCells(Record& record, const std::string& year);
  static void AppendDifferenceHeaderCells(Record& record);
  // The year of an increase/decrease file's header for result column `column` (0 the
  // target, 1 the base): the page's year text as it stands in a CSV file, the year as a
  // number in a workbook.
  std::string IncsYearText(bool excel, int column) const;
  // The path "<folder>/<timeStamp>_<title><extension>".
  static std::filesystem::path TablePath(const std::filesystem::path& folder,
                                         const std::string& timeStamp, const std::string& title,
                                         const char* extension);
  // The result rows the table shows: the first display-count rows.
  int GetShownRows() const;
  // Writes `header` and then, for each shown row, what `addRow` adds (false: a failed write)
  // as one file at `path`; true when the file was written whole.
  using RowWriter = std::function<bool(CHikakuTableFile& file, int row)>;
  bool WriteTable(bool excel, const std::filesystem::path& path, const Record& header,
                  const RowWriter& addRow, std::filesystem::path& failedFile) const;

  // ---- drawing conventions --------------------------------------------------------------
  // Saves the context's state, selects the table font, black on white opaque text and
  // fills the block; the block rectangle moved by `offset`.
  platform::Rect BeginBlock(platform::DrawingContext& dc, platform::Point offset) const;
  // Restores what BeginBlock saved.
  static void EndBlock(platform::DrawingContext& dc);
  // Saves the state and selects the table font and black text opaque on `background`;
  // EndBlock restores.
  static void BeginText(platform::DrawingContext& dc, platform::Color background);
  // BeginText on `fill` and `band` filled with it: a header band.
  static void BeginHeader(platform::DrawingContext& dc, const platform::Rect& band,
                          platform::Color fill);
  // The result's unit label right-aligned at `right`, the rounding note left-aligned at
  // `noteLeft`, both on the window's background beside the header.
  void DrawUnitAndNote(platform::DrawingContext& dc, int right, int unitY, int noteLeft,
                       int noteY) const;
  // The captions and thin lines of one year group of 132 u whose left edge is at `left`:
  // `caption` over the group, 排出量 over the first four cells, 移動量 over the last two and
  // the six media on the third row; the lines between the rows and the cells.
  static void DrawYearGroupHead(platform::DrawingContext& dc, int left, int top,
                                const std::string& caption);
  // The captions of the facility columns 届出先 to 主たる業種 (0 to 134 u) of a three-row head.
  static void DrawFacilityCaptions(platform::DrawingContext& dc, int x0, int top);
  // The number of the chosen substance (condition record `record` of the substance table) as
  // `search` formats it for `year`, and its name; empty texts for a record that is none.
  void ReadChosenSubstance(int record, const CSearchItem& search, int year, std::string& number,
                           std::string& name) const;
  // The chosen substance (condition record `record` of the substance table) in the narrow
  // heads: its number on the first row, its name cut to `nameWidth` on the two rows below,
  // all left-aligned; numbers as `search` formats them for `year`.
  void DrawChosenSubstance(platform::DrawingContext& dc, int x0, int top, int record,
                           const CSearchItem& search, int year, int nameWidth) const;
  // Lines in the frame pen (g_penBlack2) or the context's own thin pen.
  static void HorizontalLine(platform::DrawingContext& dc, bool thick, int x1, int x2, int y);
  static void VerticalLine(platform::DrawingContext& dc, bool thick, int x, int y1, int y2);
  // One text at (x, y), its top at y, aligned by `align`; nothing for an empty text.
  static void Text(platform::DrawingContext& dc, int x, int y, unsigned align,
                   const std::string& text);
  // Up to `lines` lines of `text`, each no wider than `width`, from y down one row each.
  static void TextLines(platform::DrawingContext& dc, int x, int y, unsigned align, int width,
                        int lines, const std::string& text);
  // The facility name as the link: underlined, in the link colour, three lines of 32 u - 8
  // from row `firstRow` at x.
  void DrawFacilityLink(platform::DrawingContext& dc, int x, int top, int firstRow,
                        const std::string& name) const;
  // Whether `point` lies on a line of the facility name drawn as DrawFacilityLink draws it,
  // relative to the block.
  bool HitFacilityLink(platform::DrawingContext& dc, platform::Point point, int x, int firstRow,
                       int* item, int* cellKind) const;
  // The thick frame: the block's four edges.
  static void DrawFrame(platform::DrawingContext& dc, const platform::Rect& block);
  // The facility columns 届出先 to 主たる業種 (0 to 134 u) with their texts from row
  // `firstRow` and the thin lines between them (not the one at 134 u, which differs by kind);
  // the wide tables of the facility kinds. The industry name takes the two rows below its
  // code but never the block's last row.
  void DrawFacilityColumns(platform::DrawingContext& dc, const platform::Rect& block,
                           int firstRow, const HikakuFacilityTexts& texts) const;
  // 事業者名称, 事業所名称, 届出先 and 提出先 (0 to 88 u) from row 0 and the thin lines
  // between them; the narrow tables of one chosen substance.
  void DrawNarrowFacilityColumns(platform::DrawingContext& dc, const platform::Rect& block,
                                 const HikakuFacilityTexts& texts) const;
  // y of the text of row r of a block whose top is `top`.
  static int TextY(int top, int row) { return top + row * kRowHeight + 3; }
  // The six amounts or differences of one year group, right-aligned at `firstRight` +
  // 22 u * medium.
  void DrawAmounts(platform::DrawingContext& dc, int firstRight, int y, int row, int item,
                   int column) const;

  // The increase/decrease kinds: the target's six amounts (column 0, without presence test),
  // the base's (column 1) and the six differences, each right-aligned at its first x + 22 u
  // per medium; differences coloured by sign, black again after each.
  void DrawIncsAmounts(platform::DrawingContext& dc, int targetRight, int baseRight,
                       int differenceRight, int y, int item) const;
  // The increase/decrease kinds' title of the result: "増減比較( prefecture )".
  void SetIncsTitle() const;

  int m_nRow = 0;
  int m_nYearCount = 0;
  CVelmoraData* m_pData = nullptr;
  std::vector<CVelmoraData*> m_pTabs;
  std::array<int, kMaxYears> m_nDispYear{};   // compared years ascending, 9999 beyond
  std::array<int, kMaxYears> m_nDataYear{};   // the same in result column order
  std::array<int, kMaxYears> m_nDispColumn{};  // result column of each displayed year
  int m_nDisplayCount = 0;

 private:
  bool WriteFacilityTable(bool excel, const std::filesystem::path& folder,
                          const std::string& timeStamp,
                          std::filesystem::path& failedFile) const;
  bool WriteIncsMatterTable(bool excel, const std::filesystem::path& folder,
                            const std::string& timeStamp,
                            std::filesystem::path& failedFile) const;
};
