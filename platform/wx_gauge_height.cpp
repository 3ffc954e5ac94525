#include "platform/wx_gauge_height.h"

#include <string>

#include <gtk/gtk.h>
#include <wx/gauge.h>

#include "platform/wx_widget_css.h"

namespace platform {

void FillGaugeHeight(wxGauge& gauge) {
  GtkWidget* widget = gauge.GetHandle();
  if (widget == nullptr || !GTK_IS_PROGRESS_BAR(widget)) return;
  // The theme's minimum heights decide how thick the bar is drawn: raise them to the window's.
  const int height = gauge.GetClientSize().GetHeight();
  AddWidgetCss(*widget, "progressbar trough, progressbar progress { min-height: " +
                            std::to_string(height) + "px; }");
}

}  // namespace platform
