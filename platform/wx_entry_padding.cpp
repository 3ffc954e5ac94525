/*
 * Sets a GTK entry's left and right padding by adding a CSS rule; other widgets are left as they
 * are.
 */
#include "platform/wx_entry_padding.h"

#include <string>

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include "platform/wx_widget_css.h"

namespace platform {

void SetSidePadding(wxTextCtrl& field, int pixels) {
  GtkWidget* widget = field.GetHandle();
  if (widget == nullptr || !GTK_IS_ENTRY(widget)) return;
  // For 2, the rule reads "padding-left: 2px; padding-right: 2px;".
  const std::string side = std::to_string(pixels) + "px";
  AddWidgetCss(*widget, "entry { padding-left: " + side + "; padding-right: " + side + "; }");
}

}  // namespace platform
