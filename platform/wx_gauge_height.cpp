#include "platform/wx_gauge_height.h"

#include <string>

#include <gtk/gtk.h>
#include <wx/gauge.h>

namespace platform {

void FillGaugeHeight(wxGauge& gauge) {
  GtkWidget* widget = gauge.GetHandle();
  if (widget == nullptr || !GTK_IS_PROGRESS_BAR(widget)) return;
  // The theme's minimum heights decide how thick the bar is drawn: raise them to the window's.
  const int height = gauge.GetClientSize().GetHeight();
  const std::string css = "progressbar trough, progressbar progress { min-height: " +
                          std::to_string(height) + "px; }";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  // Style classes of the bar's inner nodes come from the bar's context and its children.
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace platform
