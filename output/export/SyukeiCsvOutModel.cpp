/*
 * Holds the export options dialog's state. Start resets the format, the unit and the shown
 * explanation for the mode the caller set. The getters give the caption and radio texts for that
 * mode, and the setters normalise the user's choices into the fields the caller reads after OK.
 */
#include "output/export/SyukeiCsvOutModel.h"

#include <system_error>
#include <utility>

// Call this only after m_nMode and m_strExplanation are set, since both are read here.
void SyukeiCsvOutModel::Start(std::filesystem::path folder, bool excelAvailable) {
  m_folder = std::move(folder);
  m_bExcelAvailable = excelAvailable;
  m_nFormat = 0;
  m_nUnitChoice = UNIT_PER_REGION;
  // A graph file is one picture: the caller's explanation is not shown for it.
  m_strShownExplanation =
      m_nMode == MODE_GRAPH ? std::string("グラフのファイル出力を行います。") : m_strExplanation;
}

std::string_view SyukeiCsvOutModel::GetCaption() const {
  return m_nMode == MODE_GRAPH ? "グラフファイル出力" : "集計結果のCSVファイル出力";
}

std::string_view SyukeiCsvOutModel::GetFormatText(int format) const {
  // Any format other than 1 gets the first radio's text.
  if (m_nMode == MODE_GRAPH) return format == 1 ? "JPEG形式" : "BMP形式";
  return format == 1 ? "Excel形式" : "CSV形式";
}

bool SyukeiCsvOutModel::IsFormatEnabled(int format) const {
  // Only the xlsx radio depends on availability; in graph mode both image formats stay enabled.
  return format == 0 || m_nMode == MODE_GRAPH || m_bExcelAvailable;
}

bool SyukeiCsvOutModel::IsUnitChoiceShown() const {
  return m_nMode != MODE_GRAPH && m_nUnitCaption != UNIT_CAPTION_NONE;
}

std::string_view SyukeiCsvOutModel::GetUnitText(int unit) const {
  if (unit == UNIT_ONE_FILE) return "1つにまとめる";
  return m_nUnitCaption == UNIT_CAPTION_CITIES ? "市区町村別" : "都道府県別";
}

void SyukeiCsvOutModel::SetUnitChoice(int unit) {
  // Any value other than UNIT_ONE_FILE falls back to one file per region.
  m_nUnitChoice = unit == UNIT_ONE_FILE ? UNIT_ONE_FILE : UNIT_PER_REGION;
  m_strShownExplanation = m_nUnitChoice == UNIT_ONE_FILE
                              ? std::string("ファイルを1つにまとめて出力します。")
                              : m_strExplanation;
}

void SyukeiCsvOutModel::SetFolder(const std::filesystem::path& folder) {
  if (!folder.empty()) m_folder = folder;
}

bool SyukeiCsvOutModel::CanConfirm() const {
  // The error_code keeps is_directory from throwing, so a folder that cannot be queried counts as
  // missing.
  std::error_code error;
  return !m_folder.empty() && std::filesystem::is_directory(m_folder, error);
}
