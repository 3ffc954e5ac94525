#pragma once
// The basic files of one import as the user named them in the import dialog: the main sheet
// and the attachment, which every import needs, and the optional industries file. The main
// frame keeps the set of the last confirmed dialog and hands it to the dialog the next time.
#include <filesystem>

struct CImportFiles {
  std::filesystem::path m_strPlantPath;     // 本紙
  std::filesystem::path m_strMatterPath;    // 別紙
  std::filesystem::path m_strIndustryPath;  // 他業種; empty when the data set has none

  bool operator==(const CImportFiles&) const = default;
};
