#pragma once
// Printed pages on the recording context: a forms fixture data set (data/forms/: its own
// code tables with the substance correspondence tables, and data sets of 2009, 2015 and 2023)
// and lookups of what a page drew.
#include <string>

#include "../recording_lookups.h"
#include "datastore/store/CVelmoraData.h"
#include "output/printing/ViewPrintState.h"
#include "platform/RecordingDrawingContext.h"

namespace output_test {

// Loads data/forms/<year>/ with every row checked.
void LoadFormsFixture(CVelmoraData& store, int year);

// A view state on page `page` of the store's stored request.
ViewPrintState ViewOnPage(const CVelmoraData& store, int page);

using recording_test::HasLine;
using recording_test::HasText;
using recording_test::TextAt;
using recording_test::TextCallAt;

}  // namespace output_test
