#pragma once
// What the graph window of an aggregation result shows, without its window: one graph model
// per area, the blocks one below the other on a canvas with a margin, which block lies where,
// what is drawn for the screen, the clipboard and an image file, the image file names and the
// print request. The window scrolls and paints; this decides.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "aggregation/CTotalGraphSyukei.h"
#include "aggregation/SyukeiGraphStyle.h"
#include "platform/ScrolledCanvas.h"
#include "platform/drawing.h"

class CTotalDataSyukei;
struct COutputSettings;

class CSyukeiGraphModel : public platform::ScrolledCanvas {
 public:
  static constexpr int kMargin = 10;          // canvas x and y of the first block

  // Binds to the result: a pie per area of a destination result, else a bar graph per area
  // showing `barCount` items, scrolled to the top left. `measuring` measures the pie labels.
  void SetResult(const CTotalDataSyukei& result, platform::DrawingContext& measuring,
                 int barCount);
  // A new number of items per graph (the result window's top N). The bar graphs grow or
  // shrink; the pies keep their geometry. Scrolls back to the top left.
  void SetBarCount(int barCount);

  const CTotalDataSyukei* GetResult() const { return m_pResult; }
  int GetKind() const { return m_nKind; }
  int GetAreaCount() const { return static_cast<int>(m_blocks.size()); }
  const SyukeiGraphStyle& GetStyle() const { return m_style; }
  // The scroll range: the blocks and their margins.
  platform::Size GetCanvasSize() const;
  int GetCanvasWidth() const override { return GetCanvasSize().width; }
  int GetCanvasHeight() const override { return GetCanvasSize().height; }
  // The canvas and 20 pixels more: the size the graph window shrinks itself to.
  platform::Size GetContentSize() const;

  // Whether area block `area` meets the visible part.
  bool IsBlockVisible(int area) const;
  // The area whose block is under a point of the visible part, -1 for none (a margin).
  int HitTestBlock(platform::Point client) const;
  // The visible blocks on the button-face background.
  void Draw(platform::DrawingContext& dc) const override;

  // One block alone, as the clipboard gets it.
  platform::Size GetClipboardSize() const;
  void DrawClipboardBlock(platform::DrawingContext& dc, int area) const;
  // One block under the result's two titles, as an image file holds it.
  platform::Size GetImageSize() const;
  void DrawImageBlock(platform::DrawingContext& dc, int area) const;

  // "<time stamp>_<title 1>_<title 2>_<area code>_<area name>.bmp" (".jpg" when the result's
  // format choice says JPEG) in `folder`; a name of its own (FreeImagePath) when a file of
  // that name is there.
  std::filesystem::path GetImagePath(const std::filesystem::path& folder,
                                     const std::string& timeStamp, int area) const;
  // The message for a title that a file name cannot hold ("\/:*?"<>|", trail bytes of
  // double-byte characters not counted), title 1 first; empty when both can stand.
  std::string CheckTitles() const;
  // What the output dialog says about the files to come, with their number.
  std::string GetOutputDescription() const;

  // The print request of the graphs: kind, lines per page, pages per group, pages, items.
  void GetPrintInfo(COutputSettings& settings) const;

 private:
  platform::Point BlockOrigin(int area) const;

  const CTotalDataSyukei* m_pResult = nullptr;
  int m_nKind = 0;
  SyukeiGraphStyle m_style;
  std::vector<std::unique_ptr<CTotalGraphSyukei>> m_blocks;
};
