/*
 * Setup writes a condition file with 40,000 company and 40,000 address alternatives from the job's
 * CSearchItem. The timed run loads it through the search dialog model back into that item, and
 * dialog messages are recorded instead of shown.
 */
#include "bench/ConditionFileLoadJob.h"

#include <string>

#include "datastore/conditions/CSearchConditionFile.h"
#include "datastore/dialog_models/CSearchDialogModel.h"
#include "platform/message_service.h"

namespace {

constexpr int kAlternatives = 40000;

}  // namespace

bool ConditionFileLoadJob::Setup(const BenchData& data, std::string& error) {
  m_item.LoadMasters(std::to_string(data.year));
  m_path = data.scratch / "conditions_x10.txt";
  SearchTexts texts;
  for (int alternative = 0; alternative < kAlternatives; ++alternative) {
    // Each company alternative is quoted around its inner comma, so alternative 7 adds "化学,7" and
    // then a separating comma.
    texts[SEARCHTEXT_COMPANY] += "\"化学," + std::to_string(alternative) + "\",";
    texts[SEARCHTEXT_ADDRESS] += "市" + std::to_string(alternative) + ",";
  }
  if (!CSearchConditionFile::Write(m_path, m_item, texts)) {
    error = "the condition file could not be written";
    return false;
  }
  return true;
}

bool ConditionFileLoadJob::Run(const BenchData& data, std::string& error) {
  (void)data;
  // The dialog's messages go nowhere.
  platform::RecordingMessageService messages;
  // The stack-held service is uninstalled before the checks, so it is never left installed once it
  // is destroyed.
  platform::InstallMessageService(&messages);
  CSearchDialogModel model(m_item, false);
  model.LoadConditionFile(m_path);
  model.ReadConditions();
  platform::InstallMessageService(nullptr);
  // Only the address count is checked: 40,000 entries mean the file was read whole.
  if (m_item.m_arrAddress.size() != static_cast<std::size_t>(kAlternatives)) {
    error = "the condition file did not load whole";
    return false;
  }
  return true;
}
