#pragma once
// The canvas of a comparison result window's table: one table model per result row of the
// kind the condition asks for, stacked from top to bottom without gaps under the kind's column
// header. The window shows it scrolled (platform::ScrolledCanvas) and asks it to draw the
// visible part, for the row under a click on a facility name, to sort, to change the top N and
// to write the files (through the first model). Toolkit-free; interface thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comparison/CTotalTableHikaku.h"
#include "platform/ScrolledCanvas.h"

class CTotalDataHikaku;
class CVelmoraData;

// A new model of the table kind the first page's comparison condition asks for.
std::unique_ptr<CTotalTableHikaku> MakeHikakuTableModel(CVelmoraData& firstPage);

class HikakuTableSet : public platform::ScrolledCanvas {
 public:
  // The canvas x of the blocks' left edge.
  static constexpr int kMarginLeft = 10;

  // Binds one model per result row; `pages` as CTotalTableHikaku::SetData takes them. The
  // top N starts at every row (the regional kind: every substance of its largest region).
  void SetData(const std::vector<CVelmoraData*>& pages);

  CTotalDataHikaku& Result() const;
  // The store of the first compared page: it holds the result, and the rows' keys are records
  // of its main sheet.
  CVelmoraData& FirstPage() const { return *m_pages.front(); }
  int GetKind() const { return m_nKind; }
  // Whether the table shows one chosen substance (its files are the substance table's).
  bool IsIncsMatter() const { return m_bIncsMatter; }
  // The window's title: the regional title by area level, else the facility or the
  // increase/decrease title with the condition's prefecture.
  std::string GetTitle() const;
  // The table print kind (PRINT_HIKAKU_TABLE_PAIR ... _INCS_MATTER) of the table shown.
  int GetPrintKind() const;
  int GetBlockCount() const { return static_cast<int>(m_models.size()); }
  const CTotalTableHikaku& Model(int block) const { return *m_models[static_cast<std::size_t>(block)]; }

  // Top N: the facility kinds show this many rows, the regional kind this many substances
  // in every region. Clamped to 1 .. GetMaxDisplayCount(); the view returns to the top left.
  void SetDisplayCount(int count);
  int GetDisplayCount() const { return m_nDisplayCount; }
  int GetMaxDisplayCount() const;

  // By column `panelKey` of the table's sort panel (HikakuPanelSortKey): facility kinds sort
  // their rows, the regional kind the substances of every region. +1 ascending, -1
  // descending. Each row keeps its facility, items and year columns together: the models bind
  // again to the sorted rows. The tables of all substances, whose blocks change height, return
  // to the top left; the others stay.
  void Sort(int direction, int panelKey);

  // The canvas: the shown blocks, the header margin above them and the space the kind keeps
  // around them.
  int GetCanvasWidth() const override;
  int GetCanvasHeight() const override;
  // The visible part: the background, the header where it shows and the blocks that meet
  // the visible part, nothing else.
  void Draw(platform::DrawingContext& dc) const override;
  // The canvas y of a block's top edge.
  int GetBlockTop(int block) const { return m_blockTops[static_cast<std::size_t>(block)]; }
  // The result row whose facility name lies under `point` (canvas coordinates), or -1.
  int HitFacility(platform::DrawingContext& dc, platform::Point point) const;

  // The table's files (CSV when `excel` is false, else xlsx) into `folder`; false with
  // `failedFile` when one could not be written (nothing of the output is left then).
  // The models bind again first: the result's title, which names the files, is the table's
  // again even after a graph of the result has set its own.
  bool WriteFiles(bool excel, const std::filesystem::path& folder, const std::string& timeStamp,
                  std::filesystem::path& failedFile);
  // The rows a graph of the table shows: the top N, for the regional kind every region.
  int GetGraphRowCount() const;

 private:
  // The blocks shown: every region for the regional kind, the top N rows for the others.
  int GetShownBlocks() const;
  // Models bound again to the rows, their blocks stacked; the scroll position kept inside.
  void Rebind();
  // The first shown block whose bottom lies below canvas y `y` (GetShownBlocks() if none).
  int FirstBlockBelow(int y) const;
  // The sum of the shown blocks' heights.
  int GetShownHeight() const;

  std::vector<CVelmoraData*> m_pages;
  std::vector<std::unique_ptr<CTotalTableHikaku>> m_models;
  std::vector<int> m_blockTops;
  int m_nKind = 0;
  bool m_bIncsMatter = false;
  int m_nDisplayCount = 0;
  int m_nMarginTop = 0;
};
