#pragma once
// Fixtures of the search dialog and picker tests: a search condition loaded with the small
// 2015 tables of data/search/csvfiles, a scratch folder, and a recorder of the messages shown.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "datastore/conditions/CSearchItem.h"
#include "masters_fixture.h"
#include "scratch_folder.h"
#include "platform/message_service.h"

// Submission offices 3, ministers 3, industries 3, substances 1 to 10, prefectures 01 and 13,
// municipalities 01100 札幌市, 01101 札幌市中央区, 01202 函館市, 13101 千代田区, 13104 新宿区,
// disposal 2, waste 3.
inline void LoadSearchFixture(CSearchItem& item) {
  const ModuleFolderGuard folder(std::filesystem::path(VELMORA_TEST_DATA) / "search");
  item.LoadMasters("2015");
}

// Installs a message recorder for the life of the object.
class RecordedMessages {
 public:
  RecordedMessages() { platform::InstallMessageService(&recorder_); }
  ~RecordedMessages() { platform::InstallMessageService(nullptr); }
  RecordedMessages(const RecordedMessages&) = delete;
  RecordedMessages& operator=(const RecordedMessages&) = delete;
  const std::vector<platform::RecordingMessageService::Shown>& shown() const {
    return recorder_.shown;
  }

 private:
  platform::RecordingMessageService recorder_;
};

// The selection flags of a table as "0"/"1" characters, as the condition file writes them.
inline std::string Flags(const CSearchTypeMaster& table) {
  std::string flags;
  for (int record = 0; record < table.m_nRecords; ++record) {
    flags += table.IsSelected(record) == 1 ? '1' : '0';
  }
  return flags;
}

// Selects exactly the records whose character in `flags` is '1'.
inline void Select(CSearchTypeMaster& table, const std::string& flags) {
  for (int record = 0; record < table.m_nRecords; ++record) {
    table.SetSelected(record, record < static_cast<int>(flags.size()) && flags[record] == '1');
  }
}
