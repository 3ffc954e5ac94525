#pragma once
// The per-facility notification form (print kind PRINT_FORM_JIGYOSYO): for every print group
// the facility's main sheet (本紙) with its further industries, then one block per printed
// substance of its attachment (別紙), on as many pages as the page-filling rule needs
// (form_page_filling.h). Every page carries the header and the notes; a facility's first page
// the main-sheet grid, a further page the continuation of its industry lines; the substance
// blocks fill the room below. Drawn on the 2860 x 1990 logical page in IPA Mincho 33 (the
// waste codes in Gothic 18) with the context's default pen. Toolkit-free.
#include "output/printing/ViewPrintState.h"
#include "platform/drawing.h"

class CVelmoraData;

// Where the view's current page lies in a forms print: the facility's group and its fields,
// and the page within the facility's form.
struct FormPagePlace {
  int group = -1;  // -1: the page lies outside the print
  int formPage = 0;
  int pages = 0;
  int plantRecord = 0;
  int substances = 0;
  int industryLines = 0;
  int firstIndustry = -1;
};

FormPagePlace LocateFormPage(const CVelmoraData& store, int overallPage);

// The drawing routine of the forms print: sets view.m_nFormPage and draws the current page;
// nothing for a page outside the print.
void PrintNotificationForm(ViewPrintState& view, CVelmoraData& store,
                           platform::DrawingContext& dc);

// The parts of one page, each selecting its font and leaving the context as it found it.
void PrintFormHeader(const ViewPrintState& view, CVelmoraData& store,
                     platform::DrawingContext& dc);
void PrintFormFirstSheet(const ViewPrintState& view, CVelmoraData& store,
                         platform::DrawingContext& dc);
void PrintFormNextSheet(const ViewPrintState& view, CVelmoraData& store,
                        platform::DrawingContext& dc);
void PrintFormAttachment(const ViewPrintState& view, CVelmoraData& store,
                         platform::DrawingContext& dc);
