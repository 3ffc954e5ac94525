/*
 * Builds the output dialog's announcement for a result over areas: the explanation with the file
 * count, the unit caption, and the count itself.
 */
#include "aggregation/dialog_models/ResultOutputRequest.h"

#include <cstdio>

#include "aggregation/SyukeiKind.h"
#include "output/export/SyukeiCsvOutModel.h"

ResultOutputRequest AreaOutputRequest(int area, int fileCount) {
  ResultOutputRequest request;
  request.fileCount = fileCount;
  const char* format = nullptr;
  // Any area other than prefecture or municipality is announced as the whole country, with no unit
  // choice.
  switch (area) {
    case AREA_PREFECTURE:
      format = "都道府県別にファイル出力を行います。\r\n( 出力ファイル数：%d )";
      request.unitCaption = SyukeiCsvOutModel::UNIT_CAPTION_PREFECTURES;
      break;
    case AREA_CITY:
      format = "市区町村別にファイル出力を行います。\r\n( 出力ファイル数：%d )";
      request.unitCaption = SyukeiCsvOutModel::UNIT_CAPTION_CITIES;
      break;
    default:
      format = "全国(全データ)のファイル出力を行います。\r\n( 出力ファイル数：%d )";
      request.unitCaption = SyukeiCsvOutModel::UNIT_CAPTION_NONE;
      break;
  }
  char text[160];
  // Longer text is cut to fit the 160-byte buffer.
  std::snprintf(text, sizeof text, format, fileCount);
  request.explanation = text;
  return request;
}
