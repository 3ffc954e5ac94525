#include "platform/wx_read_only_field.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include "platform/wx_widget_css.h"

namespace platform {

void MakeReadOnly(wxTextCtrl& field) {
  field.SetEditable(false);
  GtkWidget* widget = field.GetHandle();
  if (widget == nullptr || !GTK_IS_ENTRY(widget)) return;
  // The theme draws a field that cannot be edited as one that can: white, with a caret.
  AddWidgetCss(*widget, "entry { background-color: @theme_bg_color; caret-color: transparent; }");
}

}  // namespace platform
