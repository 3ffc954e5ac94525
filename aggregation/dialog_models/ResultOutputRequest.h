#pragma once
// What the output dialog of a result window announces before the user chooses: its
// explanation, the caption of its choice between one file per region and one file (or none
// when the choice is hidden), and the number of files.
#include <string>

struct ResultOutputRequest {
  std::string explanation;
  int unitCaption = 0;  // SyukeiCsvOutModel::EUnitCaption
  int fileCount = 0;
};

// The request of a result over regions of the area level `area` (SyukeiArea): the whole
// country, or `fileCount` files of prefectures or municipalities.
ResultOutputRequest AreaOutputRequest(int area, int fileCount);
