#include "platform/wx_widget_css.h"

namespace platform {

void AddWidgetCss(GtkWidget& widget, const std::string& css) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  // Style classes of a widget's inner nodes come from the widget's context and its children.
  gtk_style_context_add_provider(gtk_widget_get_style_context(&widget),
                                 GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace platform
