#pragma once
// Printed pages on the recording context: a forms fixture data set (data/forms/: its own
// code tables with the substance correspondence tables, and data sets of 2009, 2015 and 2023)
// and lookups of what a page drew.
#include <optional>
#include <string>

#include "datastore/store/CVelmoraData.h"
#include "output/printing/ViewPrintState.h"
#include "platform/RecordingDrawingContext.h"

namespace output_test {

// Loads data/forms/<year>/ with every row checked.
void LoadFormsFixture(CVelmoraData& store, int year);

// A view state on page `page` of the store's stored request.
ViewPrintState ViewOnPage(const CVelmoraData& store, int page);

// The call of the text drawn with its reference point at (x, y); nullopt when none.
std::optional<platform::RecordingDrawingContext::Call> TextCallAt(
    const platform::RecordingDrawingContext& dc, int x, int y);
// Its text, or "<none>".
std::string TextAt(const platform::RecordingDrawingContext& dc, int x, int y);
// True when a line from (x1, y1) to (x2, y2) was drawn.
bool HasLine(const platform::RecordingDrawingContext& dc, int x1, int y1, int x2, int y2);
// True when some text of `text` was drawn.
bool HasText(const platform::RecordingDrawingContext& dc, const std::string& text);

}  // namespace output_test
