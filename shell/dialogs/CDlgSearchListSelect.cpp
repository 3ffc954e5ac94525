/*
 * Runs the list picker over a CSearchListSelectModel built at init from the caller's table, code
 * mode, title and formatter. The title picks the layout: the substance layout shows a note and
 * links in place of the code entry, and code mode 0 hides both groups. Ticks, tick-all, clear-all
 * and code entry go to the model and are shown back, and OK stores them. On resize the buttons and
 * links are pinned to the right edge, and ArrangeList fits the list and note around them using the
 * layout's original list rectangle and client size.
 */
#include "shell/dialogs/CDlgSearchListSelect.h"

#include <algorithm>
#include <utility>

#include <wx/checklst.h>
#include <wx/textctrl.h>

#include "platform/wx_text.h"
#include "shell/controls/CEditInputLimit.h"
#include "shell/controls/CHrefStatic.h"
#include "shell/dialogs/layout_controls.h"
#include "shell/dialogs/list_select_arrangement.h"
#include "shell/dialogs/search_list_select_layout.h"

namespace {

// The substance layout's size in pixels.
const wxSize kSubstanceSize(620, 430);
// Distances of the buttons' and the links' right edges from the client area's right edge.
constexpr int kButtonMargin = 20;
constexpr int kLinkMargin = 40;

// Pinned to the right edge on resize; their leftmost x also bounds the list.
const int kButtons[] = {IDC_LISTSELECT_CHECK_ALL, IDC_LISTSELECT_CLEAR_ALL, IDOK, IDCANCEL};
const int kLinks[] = {IDC_LISTSELECT_LINK_2010, IDC_LISTSELECT_LINK_2023};
const int kCodeEntryControls[] = {IDC_LISTSELECT_CODE_GROUP, IDC_LISTSELECT_CODE,
                                  IDC_LISTSELECT_CHECK, IDC_LISTSELECT_CODE_NOTE};
const int kSubstanceControls[] = {IDC_LISTSELECT_CHEM_NOTE, IDC_LISTSELECT_LINK_HIDDEN,
                                  IDC_LISTSELECT_LINK_2010, IDC_LISTSELECT_LINK_2023};

}  // namespace

// The list's rectangle and the client size are captured before any resize and serve as the
// layout's values in ArrangeList.
CDlgSearchListSelect::CDlgSearchListSelect(wxWindow* parent)
    : CLayoutDialog(parent, kSearchListSelectLayout),
      m_list(Control<wxCheckListBox>(IDC_LISTSELECT_LIST)),
      m_layoutList(m_list->GetRect()),
      m_layoutClient(GetClientSize()) {
  Control<CHrefStatic>(IDC_LISTSELECT_LINK_2023)->SetLinkFile("211015reflist.pdf");
  Bind(wxEVT_INIT_DIALOG, &CDlgSearchListSelect::OnInitDialog, this);
  Bind(wxEVT_CHECKLISTBOX, &CDlgSearchListSelect::OnToggle, this, IDC_LISTSELECT_LIST);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { TickByCodeEntry(); }, IDC_LISTSELECT_CHECK);
  Bind(wxEVT_BUTTON, &CDlgSearchListSelect::OnTickAll, this, IDC_LISTSELECT_CHECK_ALL);
  Bind(wxEVT_BUTTON, &CDlgSearchListSelect::OnClearAll, this, IDC_LISTSELECT_CLEAR_ALL);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  Bind(wxEVT_SIZE, &CDlgSearchListSelect::OnSize, this);
}

CDlgSearchListSelect::~CDlgSearchListSelect() = default;

WindowLayout CDlgSearchListSelect::OpeningLayout() {
  // Only substance-size titles open centred over the owner at kSubstanceSize; the others use the
  // base layout.
  if (!CSearchListSelectModel::IsSubstanceSize(m_strTitle)) return CLayoutDialog::OpeningLayout();
  // Wider than the other pickers: in the middle of the window it opens over, at its size.
  const wxWindow* owner = GetParentForModalDialog();
  return [owner](const wxSize&, const wxSize&) { return RectCentredOver(owner, kSubstanceSize); };
}

void CDlgSearchListSelect::OnInitDialog(wxInitDialogEvent& event) {
  SetTitle(platform::ToWx(m_strTitle));
  const bool substances = CSearchListSelectModel::IsSubstanceLayout(m_strTitle);
  // The code entry shows only with a nonzero code mode outside the substance layout; the substance
  // controls show only with a nonzero code mode inside it.
  for (const int id : kCodeEntryControls) {
    if (substances || m_nCodeMode == 0) Item(id)->Hide();
  }
  for (const int id : kSubstanceControls) {
    if (!substances || m_nCodeMode == 0) Item(id)->Hide();
  }
  // The toolkit gives the opening focus before this set-up: to the code entry, the first
  // control at the top. Hidden, it leaves no control with the focus and the picker deaf to its
  // keys; the list takes it then.
  if (!Item(IDC_LISTSELECT_CODE)->IsShown()) m_list->SetFocus();

  // m_pTable must be set by the caller before ShowModal.
  m_model =
      std::make_unique<CSearchListSelectModel>(*m_pTable, m_nCodeMode, m_strTitle, m_pFormatter);
  wxArrayString lines;
  for (const auto& line : m_model->Lines()) {
    lines.Add(platform::ToWx(line.text));
  }
  m_list->Set(lines);
  ShowTicks();
  Control<CEditInputLimit>(IDC_LISTSELECT_CODE)->SetAllowedChars("012134546789-, ");
  // Runs after the hiding, because it measures the note and the other controls' positions.
  ArrangeList();
  event.Skip();
}

void CDlgSearchListSelect::ShowTicks() {
  const auto& lines = m_model->Lines();
  for (unsigned int index = 0; index < lines.size(); ++index) {
    m_list->Check(index, lines[index].ticked);
  }
}

void CDlgSearchListSelect::OnToggle(wxCommandEvent& event) {
  const int line = event.GetInt();
  m_model->SetTicked(line, m_list->IsChecked(static_cast<unsigned int>(line)));
}

void CDlgSearchListSelect::TickByCodeEntry() {
  auto* entry = Control<CEditInputLimit>(IDC_LISTSELECT_CODE);
  // The model returns the text the entry should show, which replaces what was typed.
  const std::string shown = m_model->TickByCodes(platform::FromWx(entry->GetValue()));
  entry->SetValue(platform::ToWx(shown));
  ShowTicks();
}

void CDlgSearchListSelect::OnTickAll(wxCommandEvent&) {
  m_model->TickAll();
  ShowTicks();
}

void CDlgSearchListSelect::OnClearAll(wxCommandEvent&) {
  m_model->ClearAll();
  ShowTicks();
}

void CDlgSearchListSelect::OnOk() {
  m_model->Store();
  EndModal(wxID_OK);
}

bool CDlgSearchListSelect::OnDialogKey(const wxKeyEvent& event) {
  // Enter in the code entry (the window the key comes from) ticks and keeps the dialog open;
  // anywhere else it presses the focused button, or else OK.
  const int key = event.GetKeyCode();
  if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) &&
      event.GetEventObject() == Item(IDC_LISTSELECT_CODE)) {
    TickByCodeEntry();
    return true;
  }
  return PressFocusedButtonOrOkOnEnter(event, [this] { OnOk(); });
}

// Buttons end kButtonMargin and links kLinkMargin from the right edge, keeping their y. Example:
// client width 620, an 80-wide button moves to x = 620 - 20 - 80 = 520.
void CDlgSearchListSelect::OnSize(wxSizeEvent& event) {
  const int right = GetClientSize().GetWidth();
  const auto align = [this, right](int id, int margin) {
    // A control that Item does not find is skipped.
    if (wxWindow* window = Item(id)) {
      window->Move(right - margin - window->GetSize().GetWidth(), window->GetPosition().y);
    }
  };
  for (const int id : kButtons) align(id, kButtonMargin);
  for (const int id : kLinks) align(id, kLinkMargin);
  // Runs after the moves, since it reads the new left edges.
  ArrangeList();
  event.Skip();
}

void CDlgSearchListSelect::ArrangeList() {
  ListSelectRightSide side = ListSelectRightSide::CodeEntry;
  if (m_nCodeMode == 0) {
    side = ListSelectRightSide::ButtonsOnly;
  } else if (CSearchListSelectModel::IsSubstanceLayout(m_strTitle)) {
    side = ListSelectRightSide::SubstanceNote;
  }
  wxWindow* note = Item(IDC_LISTSELECT_CHEM_NOTE);
  ListSelectPlaces places;
  places.list = RectOf(m_layoutList);
  places.layout = {m_layoutClient.GetWidth(), m_layoutClient.GetHeight()};
  places.client = {GetClientSize().GetWidth(), GetClientSize().GetHeight()};
  // Starting at the client width, the minimum over the buttons' x gives the leftmost button edge.
  places.buttonsLeft = places.client.width;
  for (const int id : kButtons) {
    places.buttonsLeft = std::min(places.buttonsLeft, Item(id)->GetPosition().x);
  }
  places.linksLeft = places.client.width;
  for (const int id : kLinks) {
    places.linksLeft = std::min(places.linksLeft, Item(id)->GetPosition().x);
  }
  places.noteHeight = note->GetBestSize().GetHeight();
  // The line count is the number of breaks plus one: two breaks give 3.
  places.noteLines = static_cast<int>(note->GetLabel().Freq('\n')) + 1;
  places.linkHeight = Item(IDC_LISTSELECT_LINK_2010)->GetSize().GetHeight();

  const ListSelectArrangement arranged = ArrangeListSelect(side, places);
  const auto place = [](wxWindow* window, const platform::Rect& rect) {
    window->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
  };
  place(m_list, arranged.list);
  // In the other layouts the note and links are hidden, so only the list is placed.
  if (side != ListSelectRightSide::SubstanceNote) return;
  place(note, arranged.note);
  for (const auto& [id, top] : {std::pair{IDC_LISTSELECT_LINK_2010, arranged.firstLinkTop},
                                std::pair{IDC_LISTSELECT_LINK_2023, arranged.secondLinkTop}}) {
    wxWindow* link = Item(id);
    // Links keep the x set in OnSize and take only the new top.
    link->Move(link->GetPosition().x, top);
  }
}
