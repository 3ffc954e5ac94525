#pragma once
// The regional multi-year table: per region (the whole country, a prefecture or a
// municipality) a block with its own head of years and media, the region's name and one line
// per shown substance with six amounts per compared year. Its files are its own: one per
// region, or all regions in one file (the result's one-file flag). It has no link.
#include "comparison/CTotalTableHikaku.h"

class CTotalTableHikakuPair : public CTotalTableHikaku {
 public:
  // (36 + 132 x years) u wide, the three head rows and one row per shown substance (the
  // display count).
  platform::Size GetBlockSize() const override;
  void Draw(platform::DrawingContext& dc, platform::Point offset) const override;
  void DrawHeader(platform::DrawingContext& dc, platform::Point origin) const override;
  int GetHeaderMargin() const override;
  bool OutputCsv(const std::filesystem::path& folder, const std::string& timeStamp,
                 std::filesystem::path& failedFile) const override;
  bool OutputExcel(const std::filesystem::path& folder, const std::string& timeStamp,
                   std::filesystem::path& failedFile) const override;
  // True when every region gets a file of its own (the result's one-file flag is 0).
  bool IsPerAreaOutput() const;

 private:
  // The region of a row: its code and name (empty and "全国(全データ)" for the whole country).
  void GetRegion(int row, std::string& code, std::string& name) const;
  // The substance lines a region shows: the first display-count items.
  int GetShownItems(int row) const;
  bool WritePairFiles(bool excel, const std::filesystem::path& folder,
                      const std::string& timeStamp, std::filesystem::path& failedFile) const;
};
