#include "platform/wx_input_method.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

namespace platform {

void DisableInputMethod(wxTextCtrl& field) {
  GtkWidget* widget = field.GetHandle();
  if (widget != nullptr && GTK_IS_ENTRY(widget)) {
    // "gtk-im-context-simple" handles dead keys and compose sequences only.
    g_object_set(G_OBJECT(widget), "im-module", "gtk-im-context-simple", nullptr);
  }
}

}  // namespace platform
