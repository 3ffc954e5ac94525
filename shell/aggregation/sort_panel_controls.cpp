/*
 * Places the sort band's note and its two links in pixels. The note gets four lines' height at
 * `position`, and each link is put right after the text of the line it ends, measured in the
 * note's font.
 */
#include "shell/aggregation/sort_panel_controls.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "shell/controls/CHrefStatic.h"
#include "shell/controls/CInitDialogBar.h"

namespace {

constexpr int kNoteLines = 4;
constexpr int kLinkGap = 4;

}  // namespace

wxRect PlaceSortPanelNote(CInitDialogBar& panel, const wxPoint& position) {
  dynamic_cast<CHrefStatic*>(panel.Item(IDC_SORTPANEL_LINK_2023))
      ->SetLinkFile("211015reflist.pdf");
  auto* note = dynamic_cast<wxStaticText*>(panel.Item(IDC_SORTPANEL_NOTE));
  const int lineHeight = note->GetCharHeight();
  // Each line gets one extra pixel of height: with a 12-pixel line the note is 4 × 13 = 52 high.
  note->SetSize(position.x, position.y, note->GetBestSize().GetWidth(),
                kNoteLines * (lineHeight + 1));
  const wxArrayString lines = wxSplit(note->GetLabel(), '\n', '\0');
  wxClientDC dc(note);
  dc.SetFont(note->GetFont());
  const int links[] = {IDC_SORTPANEL_LINK_2010, IDC_SORTPANEL_LINK_2023};
  for (int link = 0; link < 2; ++link) {
    const int line = kNoteLines - 2 + link;
    wxWindow* window = panel.Item(links[link]);
    // The link is centred on its line: with a 12-pixel line and an 8-pixel link it sits 2 pixels
    // below the line's top.
    window->Move(position.x + dc.GetTextExtent(lines[line]).GetWidth() + kLinkGap,
                 position.y + line * lineHeight +
                     (lineHeight - window->GetSize().GetHeight()) / 2);
  }
  return note->GetRect();
}
