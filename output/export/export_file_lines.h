#pragma once
// The lines the files of an export get, counted from the request as marking left it, so that
// an export too large for its format is refused before its job starts.
#include <cstdint>

#include "datastore/store/COutputSettings.h"

// Whether a basic export writes the attachment and industries files besides the main sheet:
// only when the request names both (the facility list asks for the main sheet alone, and so
// does a request that lacks either path).
bool WritesAttachmentFiles(const COutputSettings& request);

// The lines of the longest file the export writes, header line included.
std::int64_t LongestFileLines(const COutputSettings& stored);

// Whether every file of the export fits on an xlsx sheet (at most 1,048,576 rows); a text
// export always fits.
bool FitsXlsxSheets(const COutputSettings& stored);
