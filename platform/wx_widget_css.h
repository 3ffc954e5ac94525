#pragma once
// Style rules for one control's GTK widget, for the few looks wx does not reach.
#include <string>

#include <gtk/gtk.h>

namespace platform {

// Applies `css` to `widget` above the theme's rules.
void AddWidgetCss(GtkWidget& widget, const std::string& css);

}  // namespace platform
