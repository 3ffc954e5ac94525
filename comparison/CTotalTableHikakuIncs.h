#pragma once
// The increase/decrease table of all substances: per facility of the target data set its
// columns once and one line per substance with the six target amounts, the six base amounts
// and the six differences, coloured by sign. Its files are its own format.
#include "comparison/CTotalTableHikaku.h"

class CTotalTableHikakuIncs : public CTotalTableHikaku {
 public:
  // Width in units of the 届出数 column.
  static constexpr int kCountUnits = 14;

  // The base's binding, then the result's title "増減比較( prefecture )", which names the files.
  void SetData(const std::vector<CVelmoraData*>& pages, int row) override;
  // (568 + 14) u wide, one row per substance and at least five.
  platform::Size GetBlockSize() const override;
  void Draw(platform::DrawingContext& dc, platform::Point offset) const override;
  void DrawHeader(platform::DrawingContext& dc, platform::Point origin) const override;
  int GetHeaderMargin() const override;
  // The facility name, from row 1.
  bool HitTest(platform::DrawingContext& dc, platform::Point point, int* item,
               int* cellKind) const override;
  bool OutputCsv(const std::filesystem::path& folder, const std::string& timeStamp,
                 std::filesystem::path& failedFile) const override;
  bool OutputExcel(const std::filesystem::path& folder, const std::string& timeStamp,
                   std::filesystem::path& failedFile) const override;

 private:
  bool WriteIncsTable(bool excel, const std::filesystem::path& folder,
                      const std::string& timeStamp, std::filesystem::path& failedFile) const;
};
