#include "shell/dialogs/list_select_arrangement.h"

#include <algorithm>

ListSelectArrangement ArrangeListSelect(ListSelectRightSide side,
                                        const ListSelectPlaces& places) {
  ListSelectArrangement arranged;
  arranged.list = places.list;
  // The list's distance from the left edge is also the gap it keeps from its neighbours.
  const int gap = places.list.left;
  if (side == ListSelectRightSide::CodeEntry) return arranged;
  arranged.list.right = places.buttonsLeft - gap;
  if (side == ListSelectRightSide::ButtonsOnly) return arranged;

  arranged.note = {places.list.left, places.list.top, places.linksLeft - gap,
                   places.list.top + places.noteHeight};
  const int lineHeight = places.noteHeight / places.noteLines;
  arranged.firstLinkTop = arranged.note.top + (places.noteLines - 2) * lineHeight;
  // A link taller than a line goes below the first rather than over it.
  arranged.secondLinkTop = arranged.firstLinkTop + std::max(lineHeight, places.linkHeight);
  arranged.list.top = arranged.note.bottom + gap;
  arranged.list.bottom = places.client.height - (places.layout.height - places.list.bottom);
  return arranged;
}
