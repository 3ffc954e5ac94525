#pragma once
// Thrown by value inside a worker and caught at its top by the store's job engine.

enum EInsideClassException {
  INSIDE_FILE_ERROR = 0,       // an output file could not be opened or written
  INSIDE_CANCEL = 2,           // the cancel request was seen
  INSIDE_CLIPBOARD_ERROR = 3,  // a clipboard call failed
  INSIDE_CONDITION_ERROR = 4,  // the job's condition names a kind no worker does
};
