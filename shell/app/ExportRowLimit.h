#pragma once
// The row limit the export command applies once the records of an export are marked: a merged
// or statistics file of 65536 lines or more is more than many spreadsheet programs read. Text
// output goes on when the user agrees; an xlsx workbook is refused. The basic files have no
// such limit: they are meant to be imported again, not opened in a spreadsheet; as xlsx they
// are refused only when a file has more lines than a sheet holds. Toolkit-free.
#include "datastore/store/CJobError.h"
#include "datastore/store/COutputSettings.h"
#include "shell/app/JobErrorMessage.h"

class ExportRowLimit {
 public:
  enum EVerdict {
    ROWS_FIT,      // start the export
    ROWS_ASK,      // ask with Question; Cancel stops the export
    ROWS_REFUSED,  // show Refusal and stop
    ROWS_PAST_SHEET,  // show SheetRefusal and stop
  };

  // The first line count that is too many.
  static constexpr int kFirstTooMany = 65536;

  // `stored`: the request as marking left it in the store, with its counts.
  static EVerdict Check(const COutputSettings& stored);
  // The frame's question (JOBERR_TOO_MANY_ROWS) naming the output file.
  static CJobError Question(const COutputSettings& stored);
  // The message of a refused xlsx output.
  static JobErrorMessage Refusal();
  // The message of an xlsx output with a file of more lines than a sheet holds.
  static JobErrorMessage SheetRefusal();
};
