#pragma once
// The drawing model of one block of the aggregation table "排出・移動量 一覧". The table window
// binds one model per row of the result and draws the visible ones at their place on its
// canvas. Three kinds share the column grid, the two-line header, colours, fonts and lines:
// by destination one block of two lines per area (amounts, then shares); by industry and by
// substance one block per area, one line per item, then a 合計 line.
//
// A model reads its row of the result at every drawing, so after a sort of the result the
// next drawing shows the new order; it owns nothing.
#include <climits>
#include <memory>
#include <string>

#include "platform/drawing.h"

class CTotalDataSyukei;

// The grid of the aggregation tables on screen: columns in width units, lines in rows.
inline constexpr int kSyukeiTableUnit = 4;        // pixels per width unit
inline constexpr int kSyukeiTableRowHeight = 16;  // pixels per line
inline constexpr int kSyukeiTableBlockUnits = 246;
inline constexpr int kSyukeiTableBlockWidth = kSyukeiTableBlockUnits * kSyukeiTableUnit;

class CTotalTableSyukei {
 public:
  virtual ~CTotalTableSyukei() = default;

  // The model of the result's kind (SyukeiKind of its condition).
  static std::unique_ptr<CTotalTableSyukei> ForKind(int kind);

  // Binds row `row` of `result` (the destination kind has one row, whose cells are the areas).
  virtual void SetResult(const CTotalDataSyukei& result, int row);
  // The item lines of the industry and substance blocks: the top N of the row. The destination
  // block always shows every area.
  void SetDisplayCount(int count) { m_nDisplayCount = count; }
  // Height in pixels of the block as it is drawn now.
  virtual int GetBlockHeight() const = 0;

  // Draws the block with its top-left corner at (x, y). Lines that lie wholly outside
  // [clipTop, clipBottom) are left out (the block's totals still count every line), so a
  // window draws only what it shows. Leaves the context's font, pen and colours as they were.
  void Draw(platform::DrawingContext& dc, int x, int y, int clipTop = INT_MIN,
            int clipBottom = INT_MAX) const;

 protected:
  // The caption in the label column's header cell.
  virtual void DrawCaption(platform::DrawingContext& dc, int x, int y) const = 0;
  // The lines below the header and their rules.
  virtual void DrawBody(platform::DrawingContext& dc, int x, int y, int clipTop,
                        int clipBottom) const = 0;

  // A number right-aligned in SyukeiColumn `column` on the body line whose top is `top`,
  // on the column's own background.
  static void DrawColumnText(platform::DrawingContext& dc, int x, int top, int column,
                             const std::string& text);
  // A text left-aligned at (x, top + 3) cut to `width` pixels.
  static void DrawLabel(platform::DrawingContext& dc, int x, int top, int width,
                        std::string text);
  // The right edge of SyukeiColumn `column`, in pixels from the block's left edge.
  static int ColumnRight(int column);
  // Whether the line of `top` shows in [clipTop, clipBottom).
  static bool LineShows(int top, int clipTop, int clipBottom) {
    return top + kSyukeiTableRowHeight > clipTop && top < clipBottom;
  }
  static int Units(int units) { return units * kSyukeiTableUnit; }

  const CTotalDataSyukei* m_pResult = nullptr;
  int m_nRow = 0;
  int m_nDisplayCount = 1;
};
