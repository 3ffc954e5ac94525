#pragma once
// The scrolled canvas of the aggregation table "排出・移動量 一覧", without its window: one
// block model per row of the result placed one below the other, the top N of the industry and
// substance blocks, the scroll position within the visible part, what a paint of the visible
// part draws, and the print request of the table.
//
// The result stays owned by the store and must outlive the canvas; sorting the result needs
// no new binding.
#include <memory>
#include <string>
#include <vector>

#include "aggregation/CTotalTableSyukei.h"
#include "platform/ScrolledCanvas.h"
#include "platform/drawing.h"

class CTotalDataSyukei;
struct COutputSettings;

class SyukeiTableCanvas : public platform::ScrolledCanvas {
 public:
  static constexpr int kMarginLeft = 5;   // canvas x of the blocks
  static constexpr int kMarginTop = 30;   // canvas y of the first block

  // Binds the result: one block per area (a single one for the destination kind), every item
  // of an area shown, scrolled to the top left.
  void SetResult(const CTotalDataSyukei& result);
  const CTotalDataSyukei* GetResult() const { return m_pResult; }
  int GetKind() const { return m_nKind; }

  // The top N: the item lines of each industry or substance block (kept between 1 and the
  // items of a row). The destination block keeps every area; there N only reaches the
  // print request and the graph. Scrolls back to the top left.
  void SetDisplayCount(int count);
  int GetDisplayCount() const { return m_nDisplayCount; }
  // The number of items a top N chooses from: areas by destination, else items per area.
  int GetItemCount() const;

  int GetBlockHeight() const;
  int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
  // The canvas: the blocks with their margins and room below; the window's scroll ranges.
  int GetCanvasWidth() const override;
  int GetCanvasHeight() const override;
  // The largest client area the host lets itself grow to.
  int GetContentWidth() const { return GetCanvasWidth() + 20; }
  int GetContentHeight() const { return GetCanvasHeight() + 20; }

  // Block `block` meets the visible part.
  bool IsBlockVisible(int block) const;
  // The visible part as the window shows it, with its top-left corner at (0, 0): the face
  // colour, the unit label over the first block, the blocks that meet it.
  void Draw(platform::DrawingContext& dc) const override;

  // The print request of the table (FillSyukeiTablePrintInfo): the print kind of the result's
  // kind, lines per page, pages and item count (N). Other fields keep what they hold. Returns N.
  int GetPrintInfo(COutputSettings& settings) const;

 private:
  void Layout();

  const CTotalDataSyukei* m_pResult = nullptr;
  int m_nKind = 0;  // SyukeiKind of the result
  std::vector<std::unique_ptr<CTotalTableSyukei>> m_blocks;
  std::string m_strUnit;
  int m_nDisplayCount = 1;
};
