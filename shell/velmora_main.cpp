// The program's entry: the application object CVelmoraApp, which registers the document
// template, makes the document, the view and with it the main frame, and runs them.
#include "shell/CVelmoraApp.h"
#include "shell/CVelmoraView.h"

// The document template finds the view class by its name; naming it here links it in.
[[gnu::used]] static const wxClassInfo* const viewClass = wxCLASSINFO(CVelmoraView);

wxIMPLEMENT_APP(CVelmoraApp);
