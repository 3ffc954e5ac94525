#pragma once
// The controls every sort band has in its layout: a △ and a ▽ per sort key, the top-N box and
// field, and the note on the substance numbering with its two links "こちら" to the lists of
// the old and new substances. The band moves them to their pixel places.
#include <array>
#include <string_view>

#include <wx/gdicmn.h>

#include "resources/DialogLayout.h"
#include "shell/app/control_ids.h"

class CInitDialogBar;

inline constexpr std::string_view kSortPanelNote =
    "※第一種指定化学物質は、対象年度毎の対象物質を表示。\n"
    "第一種指定化学物質の番号は、2023年度以降は管理番号、2022年度までは政令（号）番号で表記。\n"
    "2009年度まで及び2010年度以降の新旧対照物質一覧は\n"
    "2022年度まで及び2023年度以降の新旧対照物質一覧は";

// How many controls AddSortPanelControls adds for `sortKeys` keys.
constexpr std::size_t SortPanelControlCount(int sortKeys) {
  return 2 * static_cast<std::size_t>(sortKeys) + 5;
}

// Appends the shared controls of a band with `sortKeys` keys at `next`.
template <std::size_t N>
constexpr void AddSortPanelControls(std::array<ControlLayout, N>& controls, std::size_t& next,
                                    int sortKeys) {
  for (int key = 0; key < sortKeys; ++key) {
    controls[next++] = {IDC_SORTPANEL_ASCENDING_FIRST + key, ControlKind::PushButton, "△",
                        0, 0, 12, 12};
    controls[next++] = {IDC_SORTPANEL_DESCENDING_FIRST + key, ControlKind::PushButton, "▽",
                        0, 0, 12, 12};
  }
  controls[next++] = {IDC_SORTPANEL_TOP_COUNT_BOX, ControlKind::CheckBox, "", 0, 0, 8, 10};
  controls[next++] = {IDC_SORTPANEL_TOP_COUNT, ControlKind::FilteredEdit, "", 0, 0, 22, 12,
                      CONTROL_RIGHT_ALIGNED};
  controls[next++] = {IDC_SORTPANEL_NOTE, ControlKind::Label, kSortPanelNote, 131, 54, 296, 36};
  controls[next++] = {IDC_SORTPANEL_LINK_2010, ControlKind::Link, "こちら", 296, 70, 17, 8};
  controls[next++] = {IDC_SORTPANEL_LINK_2023, ControlKind::Link, "こちら", 296, 79, 17, 8};
}

// Puts the band's note (IDC_SORTPANEL_NOTE) at `position` (pixels) and each link at the end of
// the line it completes, the second opening the 2023 list; returns the note's rectangle.
wxRect PlaceSortPanelNote(CInitDialogBar& panel, const wxPoint& position);
