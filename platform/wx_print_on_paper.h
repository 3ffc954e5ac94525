#pragma once
// The printed page's origin on the paper's top-left corner, as the preview shows it.
#include <wx/cmndata.h>

namespace platform {

// Called when a print job begins, with print data that shares its toolkit data with the
// printer's (every copy of a wxPrintData does). The toolkit's printer moves a landscape page by
// the difference of two paper margins, cutting off its right edge; with the job's margins set to
// nothing the page is drawn from the paper's corner, exactly as previewed. Does nothing while no
// print job runs (a preview).
void PrintOnWholePaper(const wxPrintData& data);

}  // namespace platform
