// The program's entry: the application object CVelmoraApp, which registers the document
// template, makes the document, the view and with it the main frame, and runs them.
#include <cstdlib>

#include "shell/app/CVelmoraApp.h"
#include "shell/app/CVelmoraView.h"

// The document template finds the view class by its name; naming it here links it in.
[[gnu::used]] static const wxClassInfo* const viewClass = wxCLASSINFO(CVelmoraView);

wxIMPLEMENT_APP_NO_MAIN(CVelmoraApp);

int main(int argc, char** argv) {
  // The lists are long: their scroll bars stay visible instead of appearing on hover over
  // the cells. A setting the user made in the environment wins.
  setenv("GTK_OVERLAY_SCROLLING", "0", 0);
  return wxEntry(argc, argv);
}
