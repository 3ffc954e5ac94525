#pragma once
// The page setup of a print, read from GTK: the one a print job's dialog left, or the one a
// print on A4 starts with.
#include <optional>

#include <wx/cmndata.h>

#include "platform/page_setup.h"

namespace platform {

// For print data that shares its toolkit data with a printer's (every copy of a wxPrintData
// does), while the printer runs a print job: the job's page setup, as its print dialog left
// it. Its margins are then cleared in the job, so that every page is drawn from the paper's
// corner (the toolkit's printer moves a landscape page by the difference of two margins) and
// the program keeps to the margins itself. Nothing while no print job runs (a preview).
std::optional<PageSetup> TakePrintJobPageSetup(const wxPrintData& data);

// The page setup a print on A4 starts with, which the print dialog offers and its file
// printer keeps: A4 in portrait or landscape, with GTK's default margins of A4.
PageSetup A4PageSetup(bool landscape);

}  // namespace platform
