/*
 * Tells whether either title holds any of the nine characters a file name cannot take, by
 * searching each title for each of them in turn.
 */
#include "output/export/file_name_titles.h"

#include "datastore/helpers/text_helpers.h"

namespace {

bool HoldsInvalidCharacter(std::string_view title) {
  for (char character : std::string_view("\\/:*?\"<>|")) {
    if (FindNthChar(title, character, 1) >= 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string CheckFileNameTitles(std::string_view title1, std::string_view title2) {
  // Title 1 is checked first, so when both titles fail only its message comes back.
  if (HoldsInvalidCharacter(title1)) {
    return "タイトル1にファイル名に使用できない文字が含まれています。";
  }
  if (HoldsInvalidCharacter(title2)) {
    return "タイトル2にファイル名に使用できない文字が含まれています。";
  }
  return {};
}
