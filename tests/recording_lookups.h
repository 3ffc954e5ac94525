#pragma once
// Lookups of what a page or control drew on the recording context, shared by the tests of
// every module that draws.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/RecordingDrawingContext.h"

namespace recording_test {

// The call of the text drawn with its reference point at (x, y); nullopt when none.
inline std::optional<platform::RecordingDrawingContext::Call> TextCallAt(
    const platform::RecordingDrawingContext& dc, int x, int y) {
  for (const auto& call : dc.CallsOf(platform::RecordingDrawingContext::Kind::TextOut)) {
    if (call.from == platform::Point{x, y}) return call;
  }
  return std::nullopt;
}

// Its text, or "<none>".
inline std::string TextAt(const platform::RecordingDrawingContext& dc, int x, int y) {
  const auto call = TextCallAt(dc, x, y);
  return call ? call->text : "<none>";
}

// True when a line from (x1, y1) to (x2, y2) was drawn.
inline bool HasLine(const platform::RecordingDrawingContext& dc, int x1, int y1, int x2, int y2) {
  for (const auto& call : dc.CallsOf(platform::RecordingDrawingContext::Kind::Line)) {
    if (call.from == platform::Point{x1, y1} && call.to == platform::Point{x2, y2}) return true;
  }
  return false;
}

// True when some text of `text` was drawn.
inline bool HasText(const platform::RecordingDrawingContext& dc, const std::string& text) {
  for (const auto& call : dc.CallsOf(platform::RecordingDrawingContext::Kind::TextOut)) {
    if (call.text == text) return true;
  }
  return false;
}

// The plot frame of a bar graph: its sunken edge on the screen; on paper its grey frame, the
// widest rectangle drawn without a brush. An empty rectangle when there is none.
inline platform::Rect PlotFrame(const platform::RecordingDrawingContext& dc) {
  using Kind = platform::RecordingDrawingContext::Kind;
  platform::Rect frame{};
  for (const auto& call : dc.Calls()) {
    const bool edge = call.kind == Kind::Edge && call.edge == platform::Edge::Sunken;
    const bool printed = call.kind == Kind::Rectangle && call.state.nullBrush;
    if ((edge || printed) && call.rect.Width() > frame.Width()) frame = call.rect;
  }
  return frame;
}

// The rectangles drawn with a brush: the bars of a bar graph.
inline std::vector<platform::Rect> FilledRectangles(const platform::RecordingDrawingContext& dc) {
  std::vector<platform::Rect> filled;
  for (const auto& call : dc.CallsOf(platform::RecordingDrawingContext::Kind::Rectangle)) {
    if (!call.state.nullBrush) filled.push_back(call.rect);
  }
  return filled;
}

// The right end of the longest bar; 0 without bars.
inline int LongestBarEnd(const platform::RecordingDrawingContext& dc) {
  int end = 0;
  for (const platform::Rect& bar : FilledRectangles(dc)) end = std::max(end, bar.right);
  return end;
}

}  // namespace recording_test
