#pragma once
// The document of the program's single-document template. It holds no data: every data set
// lives in the store of its data page. Creating a new one runs the base behaviour only;
// storing and loading do nothing.
#include <wx/docview.h>

class CVelmoraDoc : public wxDocument {
 public:
  CVelmoraDoc() = default;

 protected:
  bool DoSaveDocument(const wxString& file) override;
  bool DoOpenDocument(const wxString& file) override;

 private:
  wxDECLARE_DYNAMIC_CLASS(CVelmoraDoc);
};
