/*
 * Finds the register in the csvfiles folder by a name matched without regard to letter case and
 * loads it, turning a missing folder or file, a file that cannot be opened and a table beyond
 * memory into false.
 */
#include "datastore/masters/facility_register.h"

#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "datastore/import/CCsvfileFormatException.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/masters/master_files.h"
#include "platform/paths.h"

bool LoadFacilityRegister(CSearchTypeMaster& plantRegister) {
  const std::filesystem::path folder = CsvfilesFolder();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  const std::optional<std::filesystem::path> file =
      platform::FindFileIgnoringCase(folder, "届出事業所台帳.csv");
  if (!file) return false;
  try {
    plantRegister.LoadAuto(*file, "届出事業所");
  } catch (const CCsvfileFormatException&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}
