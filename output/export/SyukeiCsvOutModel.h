#pragma once
// What the output dialog of the result windows "集計結果のCSVファイル出力" does, without its
// window: in result mode the user chooses CSV or xlsx and, for tables split by region, one
// file per region or one file; in graph mode BMP or JPEG. The folder is the process's current
// folder or the one the user picks, and OK needs an existing folder. The caller sets the mode,
// the unit caption and its explanation before the dialog opens and reads the folder, the
// format and the unit choice after OK. The dialog writes no file.
#include <filesystem>
#include <string>
#include <string_view>

class SyukeiCsvOutModel {
 public:
  enum EMode { MODE_RESULT = 0, MODE_GRAPH = 1 };
  // What the first unit radio reads in result mode.
  enum EUnitCaption { UNIT_CAPTION_PREFECTURES = 1, UNIT_CAPTION_CITIES = 2, UNIT_CAPTION_NONE = 3 };
  // The unit choice: one file per region, or all regions in one file.
  enum EUnitChoice { UNIT_PER_REGION = 0, UNIT_ONE_FILE = 1 };

  // Opening: the folder, the first format, one file per region, the caller's explanation
  // kept. `excelAvailable`: xlsx can be written here.
  void Start(std::filesystem::path folder, bool excelAvailable);

  std::string_view GetCaption() const;
  // The text of format radio `format` (0 first, 1 second).
  std::string_view GetFormatText(int format) const;
  bool IsFormatEnabled(int format) const;
  // The unit group box and its two radios are shown.
  bool IsUnitChoiceShown() const;
  std::string_view GetUnitText(int unit) const;
  // The explanation as the dialog shows it now.
  const std::string& GetExplanation() const { return m_strShownExplanation; }

  void SetFormat(int format) { m_nFormat = format == 1 ? 1 : 0; }
  // Choosing one file explains that; choosing one per region brings back the caller's text.
  void SetUnitChoice(int unit);
  // The folder the user picked; an empty one (the chooser cancelled) keeps the present one.
  void SetFolder(const std::filesystem::path& folder);
  // OK can be pressed: the folder is given and is an existing folder.
  bool CanConfirm() const;

  // Set by the caller before the dialog opens.
  int m_nMode = MODE_RESULT;
  int m_nUnitCaption = UNIT_CAPTION_PREFECTURES;
  std::string m_strExplanation;  // cp932, shown in result mode

  // Read by the caller after OK.
  std::filesystem::path m_folder;
  int m_nFormat = 0;  // 1: xlsx in result mode, JPEG in graph mode
  int m_nUnitChoice = -1;

 private:
  std::string m_strShownExplanation;
  bool m_bExcelAvailable = false;
};
