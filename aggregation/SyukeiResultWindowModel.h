#pragma once
// What the aggregation result window "排出・移動量 一覧" decides without its window: the texts of
// its bands, the sort and top N asked for by the sort band, the titles and output columns the
// bands hold when a button is pressed, and the file output's request and choices. The table
// itself is its SyukeiTableCanvas.
#include <array>
#include <filesystem>
#include <string>

#include "aggregation/SyukeiColumn.h"
#include "aggregation/SyukeiTableCanvas.h"
#include "aggregation/dialog_models/ResultOutputRequest.h"

class CTotalDataSyukei;

class SyukeiResultWindowModel {
 public:
  // Binds the store's result (not owned; it outlives the window).
  void SetupResult(CTotalDataSyukei& result);
  CTotalDataSyukei* GetResult() const { return m_pResult; }
  SyukeiTableCanvas& Canvas() { return m_canvas; }
  const SyukeiTableCanvas& Canvas() const { return m_canvas; }

  // The sort band's first column: "排出先", "主たる業種" or "第一種指定化学物質".
  const char* GetFirstColumnCaption() const;
  // The two title lines the button band starts with: the result's title and the data year.
  std::string GetTitle1() const;
  std::string GetTitle2() const;

  // A button of the bands was pressed: the titles as the user left them go into the result,
  // the ten output-column checks (SyukeiColumn order, 1 ticked) are kept.
  void TakeBandState(const std::string& title1, const std::string& title2,
                     const std::array<int, SYUKEI_COLUMN_COUNT>& columnChecks);
  // The output columns as last taken: what prints and files hold.
  const std::array<int, SYUKEI_COLUMN_COUNT>& GetColumnChecks() const { return m_columnChecks; }

  // △ (+1) or ▽ (-1) of a SyukeiSortKey: every row of the result reordered.
  void Sort(int direction, int key);
  // The top N of the sort band.
  void SetDisplayCount(int count) { m_canvas.SetDisplayCount(count); }

  // What the output dialog is told: its explanation, which unit choice it offers
  // (SyukeiCsvOutModel::EUnitCaption) and the number of files per area.
  // Before the dialog opens: the output columns go into the result (they stay there when
  // the dialog is cancelled).
  ResultOutputRequest BeginOutput();
  // After OK: the format (0 CSV, 1 xlsx), the unit choice (SyukeiCsvOutModel::EUnitChoice,
  // -1 when hidden) and the top N go into the result.
  void ApplyOutputChoice(int format, int unitChoice);
  // The result's files into `folder`; false with `failedFile` when one could not be written
  // (none of this output is left then).
  bool WriteFiles(const std::filesystem::path& folder, const std::string& timeStamp,
                  std::filesystem::path& failedFile) const;

 private:
  CTotalDataSyukei* m_pResult = nullptr;
  SyukeiTableCanvas m_canvas;
  std::array<int, SYUKEI_COLUMN_COUNT> m_columnChecks{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};
