#pragma once
// Where the code-list picker's list and substance note stand in its client area, in pixels.
// Toolkit-free.
//
// Beside a code entry the list keeps the layout's place. Where the right side holds nothing
// but the buttons, the list reaches to a gap before their column. The substance pickers show
// their note on the numbering eras across the top instead, its links beside its last two
// lines, and the list fills the room below the note down to the layout's bottom margin: the
// names there are long.
#include "platform/drawing.h"

enum class ListSelectRightSide { CodeEntry, ButtonsOnly, SubstanceNote };

struct ListSelectPlaces {
  platform::Rect list;        // the layout's rectangle of the list, in pixels
  platform::Size layout;      // the layout's client size, in pixels
  platform::Size client;      // the client size now
  int buttonsLeft = 0;        // the left edge of the buttons' column now
  int linksLeft = 0;          // the left edge of the links now
  int noteHeight = 0;         // the note's height with all its lines
  int noteLines = 1;
  int linkHeight = 0;         // the height of a link, which may pass a line's
};

struct ListSelectArrangement {
  platform::Rect list;
  platform::Rect note;        // SubstanceNote only
  int firstLinkTop = 0;       // the link beside the note's last line but one (SubstanceNote)
  int secondLinkTop = 0;      // the link beside its last line (SubstanceNote)
};

ListSelectArrangement ArrangeListSelect(ListSelectRightSide side, const ListSelectPlaces& places);
