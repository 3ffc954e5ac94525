#pragma once
// A recording drawing context that also keeps the pixels its fills and pixel calls set, so a
// test can compare a drawn shape with a small picture.
#include <map>
#include <string>
#include <vector>

#include "platform/RecordingDrawingContext.h"

class PixelCanvas : public platform::RecordingDrawingContext {
 public:
  PixelCanvas(int width, int height, platform::Color background = 0xFFFFFF)
      : width_(width), height_(height), pixels_(width * height, background) {}

  void FillSolidRect(const platform::Rect& rect, platform::Color color) override {
    RecordingDrawingContext::FillSolidRect(rect, color);
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) Put(x, y, color);
    }
  }

  void SetPixel(int x, int y, platform::Color color) override {
    RecordingDrawingContext::SetPixel(x, y, color);
    Put(x, y, color);
  }

  platform::Color At(int x, int y) const { return pixels_[y * width_ + x]; }

  // One string per row; each pixel is its colour's letter in `legend`, '?' for others.
  std::vector<std::string> Picture(const std::map<platform::Color, char>& legend) const {
    std::vector<std::string> rows;
    for (int y = 0; y < height_; ++y) {
      std::string row;
      for (int x = 0; x < width_; ++x) {
        const auto found = legend.find(At(x, y));
        row += found == legend.end() ? '?' : found->second;
      }
      rows.push_back(row);
    }
    return rows;
  }

 private:
  void Put(int x, int y, platform::Color color) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[y * width_ + x] = color;
  }

  int width_;
  int height_;
  std::vector<platform::Color> pixels_;
};
