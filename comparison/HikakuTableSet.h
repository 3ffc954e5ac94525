#pragma once
// The blocks of a comparison result window's table: one table model per result row of the
// kind the condition asks for, stacked from top to bottom with a margin around them. The
// window asks it for the content size, to draw the blocks that meet the visible part, for
// the row under a click on a facility name, to sort, to change the top N and to write the
// files (through the first model). Toolkit-free; interface thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comparison/CTotalTableHikaku.h"

class CTotalDataHikaku;
class CVelmoraData;

// A new model of the table kind the first page's comparison condition asks for.
std::unique_ptr<CTotalTableHikaku> MakeHikakuTableModel(CVelmoraData& firstPage);

class HikakuTableSet {
 public:
  // Space around the blocks, in pixels.
  static constexpr int kMargin = 10;

  // Binds one model per result row; `pages` as CTotalTableHikaku::SetData takes them. The
  // top N starts at every row (the regional kind: every substance of its largest region).
  void SetData(const std::vector<CVelmoraData*>& pages);

  CTotalDataHikaku& Result() const;
  int GetKind() const { return m_nKind; }
  // Whether the table shows one chosen substance (its files are the substance table's).
  bool IsIncsMatter() const { return m_bIncsMatter; }
  // The table print kind (PRINT_HIKAKU_TABLE_PAIR ... _INCS_MATTER) of the table shown.
  int GetPrintKind() const;
  int GetBlockCount() const { return static_cast<int>(m_models.size()); }
  const CTotalTableHikaku& Model(int block) const { return *m_models[static_cast<std::size_t>(block)]; }

  // Top N: the facility kinds show this many rows, the regional kind this many substances
  // in every region. Clamped to 1 .. GetMaxDisplayCount().
  void SetDisplayCount(int count);
  int GetDisplayCount() const { return m_nDisplayCount; }
  int GetMaxDisplayCount() const;

  // Facility kinds: rows by a HikakuSortKey; the regional kind: the substances of every
  // region by a HikakuItemSortKey. +1 ascending, -1 descending. Each row keeps its facility,
  // items and year columns together: the models bind again to the sorted rows.
  void Sort(int direction, int key);

  // The extent of the shown blocks and the margins.
  platform::Size GetContentSize() const;
  // Draws the blocks that meet the visible rectangle `visible` (content coordinates) into a
  // context whose origin is the visible rectangle's top-left corner.
  void Draw(platform::DrawingContext& dc, const platform::Rect& visible) const;
  // The result row whose facility name lies under `point` (content coordinates), or -1.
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
  // Models bound again to the rows, their blocks stacked.
  void Rebind();

  std::vector<CVelmoraData*> m_pages;
  std::vector<std::unique_ptr<CTotalTableHikaku>> m_models;
  std::vector<int> m_blockTops;
  int m_nKind = 0;
  bool m_bIncsMatter = false;
  int m_nDisplayCount = 0;
};
