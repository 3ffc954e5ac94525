/*
 * Registers the document type; saving and opening report success and touch no file.
 */
#include "shell/app/CVelmoraDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVelmoraDoc, wxDocument);

bool CVelmoraDoc::DoSaveDocument(const wxString&) { return true; }

bool CVelmoraDoc::DoOpenDocument(const wxString&) { return true; }
