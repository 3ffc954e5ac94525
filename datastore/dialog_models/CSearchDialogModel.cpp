/*
 * Keeps the search dialog's edit texts and list displays in step with one CSearchItem.
 * ShowConditions writes the item's list selections, text alternatives and employee bounds into
 * m_lists and m_texts, and ReadConditions parses m_texts back into the item, splitting each text
 * into trimmed alternatives. Most operations read the texts first so that edits in other fields
 * survive the redisplay. A CSearchConditionSnapshot is taken at construction in read-only mode, or
 * before the first load otherwise. Close or the destructor restores it, and Close then drops it.
 */
#include "datastore/dialog_models/CSearchDialogModel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "datastore/conditions/CSearchConditionFile.h"
#include "datastore/conditions/ESearchMode.h"
#include "datastore/conditions/condition_text.h"
#include "datastore/dialog_models/list_condition_text.h"
#include "datastore/helpers/csv_reader.h"
#include "datastore/import/CCsvLineFields.h"
#include "datastore/helpers/text_helpers.h"
#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/numbers.h"

namespace {

const char* const kFileCaption = "VIZIぽるもん";
const char* const kMalformedFile = "検索条件ファイルが不正です";

// A typed alternative holds at most this many bytes.
constexpr int kMaxFieldBytes = 2047;
// Postal codes are compared by their first seven characters.
constexpr int kZipLength = 7;

// Every file outcome is shown under the same caption, with no icon and only an OK button.
void ShowFileMessage(std::string_view text) {
  platform::Messages().Show(kFileCaption, text, platform::MessageIcon::None,
                            platform::MessageButtons::Ok);
}

// The display form of an alternative list: {"A", "B"} gives "A, B", and an empty list gives an
// empty text.
std::string JoinTexts(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (!joined.empty()) {
      joined += ", ";
    }
    joined += text;
  }
  return joined;
}

// The alternatives of a typed text: its CSV fields, blanks around each trimmed, empty ones
// skipped. A text the CSV reader cannot split (a stray double quote) is cut at its commas and
// each piece taken as typed, quotes included, so no alternative is lost without a word.
std::vector<std::string> SplitAlternatives(std::string_view text) {
  std::vector<std::string> alternatives;
  // Each field is first cut to kMaxFieldBytes bytes and then trimmed, so a field of blanks only
  // adds nothing.
  const auto add = [&alternatives](std::string_view field) {
    const std::string cut = LeftString(field, kMaxFieldBytes);
    const std::string_view trimmed = TrimBlanks(cut);
    if (!trimmed.empty()) {
      alternatives.emplace_back(trimmed);
    }
  };
  // An empty text yields no alternatives and never reaches the CSV reader.
  if (text.empty()) {
    return alternatives;
  }
  const int count = CountCsvFields(text);
  // A negative count is the reader's refusal to split the text.
  if (count < 0) {
    // No cp932 trail byte is a comma, so a plain byte search finds the separators.
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t comma = std::min(text.find(',', start), text.size());
      add(text.substr(start, comma - start));
      start = comma + 1;
    }
    return alternatives;
  }
  // One pass over the text, however many alternatives it holds.
  CCsvLineFields fields;
  fields.Split(text, count);
  for (int index = 0; index < fields.Count(); ++index) {
    // The fields read this way go through the same cut and trim as the pieces of a text the reader
    // refused.
    add(fields.WholeField(index));
  }
  return alternatives;
}

// -1 stands for no bound. EmployeeText turns -1 back into an empty field, so a typed -1 also shows
// as empty.
int EmployeeBound(const std::string& text) { return text.empty() ? -1 : platform::AtoI(text); }

std::string EmployeeText(int bound) { return bound == -1 ? std::string() : std::to_string(bound); }

}  // namespace

// In read-only mode the item's own conditions are saved before they are replaced by `shown` or
// cleared. Close or the destructor then puts them back.
CSearchDialogModel::CSearchDialogModel(CSearchItem& item, bool readOnly,
                                       const CSearchConditionSnapshot* shown)
    : m_item(item), m_bReadOnly(readOnly) {
  if (m_bReadOnly) {
    m_pSnapshot = std::make_unique<CSearchConditionSnapshot>(m_item);
    if (shown != nullptr) {
      shown->Restore(m_item);
    } else {
      m_item.ClearConditions();
    }
  }
}

CSearchDialogModel::~CSearchDialogModel() {
  // A display closed without Close still leaves the item's own conditions.
  if (m_bReadOnly && m_pSnapshot) {
    m_pSnapshot->Restore(m_item);
  }
}

// For example, "2009" gives false and "2010" gives true.
bool CSearchDialogModel::HasWasteConditions(std::string_view yearText) {
  return platform::AtoI(yearText) >= 2010;
}

void CSearchDialogModel::ShowListConditions() {
  // Only the chemical-substance list is shown as number ranges; every other list shows names.
  for (int condition = 0; condition < kSearchListCount; ++condition) {
    m_lists[condition] = ListConditionText(m_item.*kSearchListTables[condition],
                                           condition == SEARCHLIST_CHEM
                                               ? ListConditionStyle::NumberRanges
                                               : ListConditionStyle::Names);
  }
}

void CSearchDialogModel::ShowConditions() {
  ShowListConditions();
  for (int field = 0; field < kSearchTextListCount; ++field) {
    m_texts[field] = JoinTexts(m_item.*kSearchTextLists[field]);
  }
  // The employee fields are not alternative lists and are filled from the two bounds instead.
  m_texts[SEARCHTEXT_EMPLOYEE_MIN] = EmployeeText(m_item.m_nEmployeeMin);
  m_texts[SEARCHTEXT_EMPLOYEE_MAX] = EmployeeText(m_item.m_nEmployeeMax);
}

int CSearchDialogModel::ReadConditions() {
  // Each list is replaced whole, so a field the user emptied clears its alternatives in the item.
  for (int field = 0; field < kSearchTextListCount; ++field) {
    std::vector<std::string> alternatives = SplitAlternatives(m_texts[field]);
    for (std::string& alternative : alternatives) {
      // Reference numbers are stored upper case, like the facility picker's numbers. Postal codes
      // keep their first seven characters, so 1000001x becomes 1000001.
      if (field == SEARCHTEXT_REFNO) {
        alternative = platform::ToUpperCp932(alternative);
      } else if (field == SEARCHTEXT_ZIP) {
        alternative = LeftString(alternative, kZipLength);
      }
    }
    m_item.*kSearchTextLists[field] = std::move(alternatives);
  }
  const std::string& maxText = m_texts[SEARCHTEXT_EMPLOYEE_MAX];
  m_item.m_nEmployeeMin = EmployeeBound(m_texts[SEARCHTEXT_EMPLOYEE_MIN]);
  m_item.m_nEmployeeMax = EmployeeBound(maxText);
  // An empty maximum means no upper bound, so only a typed maximum below the minimum is refused. A
  // minimum of 50 with a maximum of 10 warns; an empty minimum (-1) with a maximum of 10 passes.
  // Both bounds are already stored when the warning shows.
  if (!maxText.empty() && m_item.m_nEmployeeMax < m_item.m_nEmployeeMin) {
    platform::Messages().Show("VIZI ぽるもん 入力エラー",
                              "検索条件：従業員数の指定に誤りがあります。",
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return -1;
  }
  return 0;
}

bool CSearchDialogModel::ChooseMode(int mode) {
  const int result = ReadConditions();
  // The texts are read for every mode, but only SEARCH_NEW and SEARCH_NARROW refuse bad bounds;
  // the other modes are taken even then.
  if (result != 0 && (mode == SEARCH_NEW || mode == SEARCH_NARROW)) {
    return false;
  }
  m_nMode = mode;
  return true;
}

void CSearchDialogModel::ClearList(int condition) {
  // Reading first keeps the user's edits in the other fields, because ShowConditions rewrites
  // every text from the item.
  ReadConditions();
  (m_item.*kSearchListTables[condition]).ClearSelection();
  ShowConditions();
}

void CSearchDialogModel::ClearText(int field) {
  ReadConditions();
  // Indices from kSearchTextListCount on are the employee fields, and either one clears both
  // bounds.
  if (field < kSearchTextListCount) {
    (m_item.*kSearchTextLists[field]).clear();
  } else {
    m_item.m_nEmployeeMin = -1;
    m_item.m_nEmployeeMax = -1;
  }
  ShowConditions();
}

void CSearchDialogModel::ClearAll() {
  // No read is needed first, since every condition is cleared anyway.
  m_item.ClearConditions();
  ShowConditions();
}

void CSearchDialogModel::AppendCheckedCities() {
  // Only m_texts changes here; the item's address list follows at the next ReadConditions. Each
  // tick adds the prefecture name directly followed by the municipality name, for example "typed,
  // PrefACityB".
  std::string& address = m_texts[SEARCHTEXT_ADDRESS];
  if (!address.empty()) {
    address += ", ";
  }
  const CSearchTypeMaster& cities = m_item.m_mstCity;
  const CSearchTypeMaster& prefectures = m_item.m_mstPref;
  bool first = true;
  for (int record = 0; record < cities.m_nRecords; ++record) {
    if (cities.IsSelected(record) != 1) {
      continue;
    }
    const std::string_view code = cities.CellView(0, record);
    std::string prefectureName;
    // The first two characters of a municipality code are its prefecture's code, which is looked
    // up in field 0 of the prefecture table to get the name in field 1.
    prefectures.GetCell(1, prefectures.Find(0, code.substr(0, 2)), prefectureName);
    if (!first) {
      address += ", ";
    }
    address += prefectureName;
    address += cities.CellView(1, record);
    first = false;
  }
}

void CSearchDialogModel::SaveConditionFile(const std::filesystem::path& path) {
  // The typed texts are read into the item first, and the texts themselves are passed to Write
  // along with the item.
  ReadConditions();
  // A name typed without extension gets the one the loading dialog looks for.
  std::filesystem::path target = path;
  // For example, "cond" becomes "cond.txt", while "cond.csv" is kept as given.
  if (!target.has_extension()) {
    target += ".txt";
  }
  // A failed write shows only the message about the location, not the message of success.
  if (!CSearchConditionFile::Write(target, m_item, m_texts)) {
    ShowFileMessage(
        "CD-ROM内等、書込み禁止の場所にはファイルを保存できません。"
        "書込み可能な保存場所を指定してください。");
    return;
  }
  ShowFileMessage("検索条件をファイルに保存しました");
}

void CSearchDialogModel::LoadConditionFile(const std::filesystem::path& path) {
  // The snapshot is taken only before the first load, or already exists in read-only mode. Cancel
  // therefore restores the conditions from before any load, not merely from before the last one.
  if (!m_pSnapshot) {
    m_pSnapshot = std::make_unique<CSearchConditionSnapshot>(m_item);
  }
  // Read fills a copy of the texts. On success ShowConditions first rewrites m_lists and m_texts
  // from the item, and the loaded texts then replace the texts.
  SearchTexts loaded = m_texts;
  switch (CSearchConditionFile::Read(path, m_item, loaded)) {
    case CSearchConditionFile::READ_DONE:
      ShowConditions();
      m_texts = loaded;
      ShowFileMessage("検索条件をファイルから読み込みました");
      break;
    // This outcome and the year mismatch leave m_texts and m_lists as they were.
    case CSearchConditionFile::READ_NOT_CONDITION_FILE:
      ShowFileMessage("検索条件ファイルではありません");
      break;
    case CSearchConditionFile::READ_OTHER_YEAR:
      // The year in the message is the item's year, not the file's.
      ShowFileMessage(m_item.m_strYear + "年の検索条件ファイルではありません");
      break;
    case CSearchConditionFile::READ_MALFORMED_LISTS:
      // The selections read so far stay applied, so the displays follow them.
      ShowListConditions();
      ShowFileMessage(kMalformedFile);
      break;
    case CSearchConditionFile::READ_MALFORMED_TEXTS:
      // After a bad text part, the texts are shown from the item and the partly read copy is
      // dropped.
      ShowConditions();
      ShowFileMessage(kMalformedFile);
      break;
    case CSearchConditionFile::READ_FAILED:
      ShowFileMessage("検索条件ファイルが不正です。読み込みを停止します。");
      break;
  }
}

void CSearchDialogModel::Close(bool cancelled) {
  // The snapshot is restored on cancel, and in read-only mode whatever the button; a confirmed
  // load keeps what it loaded. Resetting the snapshot afterwards keeps the destructor from
  // restoring a second time.
  if (m_pSnapshot && (cancelled || m_bReadOnly)) {
    m_pSnapshot->Restore(m_item);
  }
  m_pSnapshot.reset();
}
