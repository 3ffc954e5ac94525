/*
 * Finds the named document in the csvfiles folder beside the program, ignoring case, and opens it
 * through the desktop shell.
 */
#include "shell/app/csvfiles_documents.h"

#include "datastore/helpers/shell_helpers.h"
#include "platform/paths.h"

bool OpenCsvfilesDocument(std::string_view name) {
  const auto document = platform::FindFileIgnoringCase(platform::ModuleFolder() / "csvfiles", name);
  return document && OpenFileByShell(*document);
}
