#include "platform/wx_check_list_keys.h"

#include <gtk/gtk.h>
#include <wx/checklst.h>

namespace platform {

namespace {

bool IsEnter(int key) { return key == WXK_RETURN || key == WXK_NUMPAD_ENTER; }

void OnKeyDown(wxCheckListBox& list, wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_SPACE && event.GetModifiers() == wxMOD_NONE) {
    const int line = list.GetSelection();
    if (line == wxNOT_FOUND) {
      event.Skip();
      return;
    }
    const auto index = static_cast<unsigned int>(line);
    list.Check(index, !list.IsChecked(index));
    wxCommandEvent toggled(wxEVT_CHECKLISTBOX, list.GetId());
    toggled.SetEventObject(&list);
    toggled.SetInt(line);
    toggled.SetString(list.GetString(index));
    list.HandleWindowEvent(toggled);
    return;
  }
  // A list that took the focus before it had lines has no keyboard cursor: GTK's Down puts
  // it on the first line and moves it on at once. The first Down chooses the first line,
  // through the cursor as a key does.
  if (key == WXK_DOWN && event.GetModifiers() == wxMOD_NONE &&
      list.GetSelection() == wxNOT_FOUND && list.GetCount() > 0) {
    GtkTreePath* first = gtk_tree_path_new_first();
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(list.GetConnectWidget()), first, nullptr, FALSE);
    gtk_tree_path_free(first);
    return;
  }
  // Enter the dialog left alone would toggle the tick under GTK's keyboard cursor.
  if (!IsEnter(key)) event.Skip();
}

}  // namespace

void UseDesktopCheckListKeys(wxCheckListBox& list) {
  // wx connects the list's own Enter handler to the tree view when it creates the list, before
  // the handler that sends the window's key events (the dialog's key hook first): of the two
  // key handlers it gives the list, the first.
  GtkWidget* tree = list.GetConnectWidget();
  const gulong own = g_signal_handler_find(
      tree, static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
      g_signal_lookup("key-press-event", GTK_TYPE_WIDGET), 0, nullptr, nullptr,
      static_cast<wxListBox*>(&list));
  if (own != 0) g_signal_handler_block(tree, own);
  list.Bind(wxEVT_KEY_DOWN, [&list](wxKeyEvent& event) { OnKeyDown(list, event); });
}

}  // namespace platform
