#pragma once
// What every report's drawing routine reads of the view while a page is printed: the request
// of the current print, the page being printed, the date of the print job, the page within a
// facility's notification form, the aggregation table's output-column flags and the
// comparison tables' horizontal offset. The view holds it; the frame fills the request (and
// the column flags) before it asks for the preview. Toolkit-free.
#include <array>
#include <string>

#include "datastore/store/COutputSettings.h"

struct ViewPrintState {
  // The aggregation table window's ten output-column flags in SyukeiColumn order (1: print).
  std::array<int, 10> m_syukeiPrintLayout{};
  // The request record of the current print; m_nKind is its EPrintKind.
  COutputSettings m_printSettings;
  // The local date of the current print job, "%d/%d/%d" (year, month, day).
  std::string m_strPrintDate;
  // The 1-based page being printed; -1 outside a print job.
  int m_nCurrentPrintPage = -1;
  // Notification forms: the 1-based page within the facility's form of the page printed.
  int m_nFormPage = 0;
  // Horizontal offset of the comparison prints, in logical units.
  int m_nHikakuPrintLeft = 65;
};
