/*
 * Maps a comparison condition to what the result window's band shows. ChooseHikakuSortPanel picks
 * the panel from the compare kind and from whether a substance and a medium are chosen.
 * HikakuPanelSortKey makes that same choice again to turn a panel column index into the key the
 * result sorts by. The title and the output request depend only on the compare kind.
 */
#include "comparison/dialog_models/hikaku_result_band.h"

#include <iterator>

#include "comparison/dialog_models/hikaku_sort_panel_layout.h"
#include "comparison/hikaku_kinds.h"
#include "datastore/conditions/CSyukeiItem.h"
#include "output/export/SyukeiCsvOutModel.h"

namespace {

// The one-substance panel's columns: 事業者名称, 事業所名称, 届出先, 提出先, then the six media.
constexpr int kAway2SortKeys[] = {HIKAKU_SORT_COMPANY, HIKAKU_SORT_FACILITY, HIKAKU_SORT_NOTICE,
                                  HIKAKU_SORT_SUBMIT,  kHikakuSortAmount + MEDIUM_AIR,
                                  kHikakuSortAmount + MEDIUM_WATER,
                                  kHikakuSortAmount + MEDIUM_SOIL,
                                  kHikakuSortAmount + MEDIUM_LANDFILL,
                                  kHikakuSortAmount + MEDIUM_SEWAGE,
                                  kHikakuSortAmount + MEDIUM_WASTE};
// The one-medium panel's column after the six facility columns.
constexpr int kAway3AmountColumn = 6;

}  // namespace

// HIKAKU_PAIR gets the regional panel. HIKAKU_AWAY gets AWAY1 when no substance is chosen
// (negative), AWAY2 with a substance but no medium, and AWAY3 with both. Every other kind,
// HIKAKU_INCS included, looks only at m_nIncsMatter, so it never reaches AWAY3.
int ChooseHikakuSortPanel(const CSyukeiItem& condition) {
  switch (condition.m_nCompareKind) {
    case HIKAKU_PAIR:
      return SORT_PANEL_PAIR;
    case HIKAKU_AWAY:
      if (condition.m_nAwayMatter < 0) return SORT_PANEL_AWAY1;
      return condition.m_nAwayExhaust < 0 ? SORT_PANEL_AWAY2 : SORT_PANEL_AWAY3;
    default:
      return condition.m_nIncsMatter < 0 ? SORT_PANEL_AWAY1 : SORT_PANEL_AWAY2;
  }
}

int HikakuPanelSortKey(const CSyukeiItem& condition, int panelKey) {
  switch (ChooseHikakuSortPanel(condition)) {
    case SORT_PANEL_AWAY2:
      // The AWAY2 columns are ordered differently from HikakuSortKey, so they go through the
      // table. For example, column 0 becomes HIKAKU_SORT_COMPANY and column 4 becomes
      // kHikakuSortAmount + MEDIUM_AIR. An index outside the ten columns is returned as it is.
      if (panelKey >= 0 && panelKey < static_cast<int>(std::size(kAway2SortKeys))) {
        return kAway2SortKeys[panelKey];
      }
      return panelKey;
    case SORT_PANEL_AWAY3:
      // Columns 0 to 5 already follow the HikakuSortKey order of the six facility captions. Column
      // 6 (排出量) becomes the amount of the chosen medium; with exhaust MEDIUM_WATER it becomes
      // kHikakuSortAmount + MEDIUM_WATER.
      return panelKey == kAway3AmountColumn ? kHikakuSortAmount + condition.m_nAwayExhaust
                                            : panelKey;
    // The regional and AWAY1 panels list their columns in the order of their key enums, so the
    // column index is the key itself.
    default:
      return panelKey;
  }
}

std::string HikakuWindowTitle(const CSyukeiItem& condition) {
  return condition.m_nCompareKind == HIKAKU_INCS ? "増減比較" : "経年比較";
}

ResultOutputRequest HikakuOutputRequest(const CSyukeiItem& condition, int rowCount) {
  if (condition.m_nCompareKind == HIKAKU_PAIR) {
    // A regional result goes to AreaOutputRequest: a whole-country comparison counts as one file,
    // any other area as one file per result row.
    return AreaOutputRequest(condition.m_nArea, condition.m_nArea == AREA_NATION ? 1 : rowCount);
  }
  // Facility and increase/decrease results always write a single file with no unit caption.
  ResultOutputRequest request;
  request.explanation = "比較データのファイル出力を行います。\r\n( 出力ファイル数：1 )";
  request.unitCaption = SyukeiCsvOutModel::UNIT_CAPTION_NONE;
  request.fileCount = 1;
  return request;
}
