#pragma once
// What the graph window of a facility multi-year comparison shows, without its window: the
// year-trend graph of the first N rows as one block on a canvas with a margin, whether it lies
// in the visible part, what is drawn for the screen, the clipboard and an image file, the
// image's name and the print request: a scrolled canvas that the window shows.
#include <filesystem>
#include <string>
#include <vector>

#include "comparison/CTotalGraphHikaku.h"
#include "platform/ScrolledCanvas.h"
#include "platform/drawing.h"

class CTotalDataHikaku;
class CVelmoraData;
struct COutputSettings;

class CHikakuGraphModel : public platform::ScrolledCanvas {
 public:
  static constexpr int kMargin = 10;          // canvas x and y of the graph
  // 42 printed lines of 40 units and the graph's head and foot fill a page to its bottom.
  static constexpr int kPrintLinesPerPage = 42;
  static constexpr int kLargestImageSide = 32767;

  // Binds to the compared pages' stores, the page that holds the result first, and shows its
  // first `rowCount` rows. Gives the result the graph's title and an empty second title.
  void SetResult(const std::vector<CVelmoraData*>& pages, int rowCount);
  // A new number of rows (the result window's top N); scrolls back to the top left.
  void SetBarCount(int rowCount);

  const CTotalGraphHikaku& GetGraph() const { return m_graph; }
  const CTotalDataHikaku& GetResult() const { return *m_pResult; }
  // Bar lines of the rows shown.
  int GetLineCount() const;
  // The scroll range: the graph and its margins.
  platform::Size GetCanvasSize() const;
  int GetCanvasWidth() const override { return GetCanvasSize().width; }
  int GetCanvasHeight() const override { return GetCanvasSize().height; }
  // The canvas and 20 pixels more: the size the graph window shrinks itself to.
  platform::Size GetContentSize() const;

  // Whether the graph lies in the client area at vertical scroll position `scrollY`.
  bool IsVisible(int scrollY, int clientHeight) const;
  // Whether a client point lies on the graph (not in a margin) at scroll position `scroll`.
  bool HitTest(platform::Point scroll, platform::Point client) const;
  // The visible part: the graph on the button-face background.
  void Draw(platform::DrawingContext& dc) const override;

  // Whether the clipboard bitmap and the image can be made: no side beyond the largest
  // bitmap the desktop draws (very many lines make the graph too high).
  bool CanMakeImage() const;
  // The whole graph with 10 pixels on either side, as the clipboard gets it.
  platform::Size GetClipboardSize() const;
  void DrawClipboard(platform::DrawingContext& dc) const;
  // The graph under the result's two titles, as an image file holds it.
  platform::Size GetImageSize() const;
  void DrawImage(platform::DrawingContext& dc) const;

  // "<time stamp>_<title>グラフ.bmp" (".jpg" when the result's format choice says JPEG) in
  // `folder`; a name of its own (FreeImagePath) when a file of that name is there.
  std::filesystem::path GetImagePath(const std::filesystem::path& folder,
                                     const std::string& timeStamp) const;
  // The message for a title that a file name cannot hold, empty when both can stand.
  std::string CheckTitles() const;

  // The print request of the graph: 42 lines a page and the rows shown.
  void GetPrintInfo(COutputSettings& settings) const;

 private:
  void Layout();

  CTotalDataHikaku* m_pResult = nullptr;
  CTotalGraphHikaku m_graph;
};
