/*
 * Holds the state of the export dialog and turns it into COutputSettings. Start resets every
 * choice and makes the default file names from a time stamp. The setters keep the choices in line
 * with the facility-list view, which writes only basic files. Confirm checks the names and paths,
 * warning or asking through message boxes, and stores the settings only when all checks pass.
 * Which names are offered follows the kind: three basic files, or one for the facility list, the
 * merged or the statistics file.
 */
#include "output/export/CFileWriteModel.h"

#include <system_error>
#include <vector>

#include "output/export/writable_folder.h"
#include "platform/cp932.h"
#include "platform/file_replacement.h"
#include "platform/message_service.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// Indexed by name number, so the order must match the NAME_ constants.
const char* const kDefaultNames[CFileWriteModel::NAME_COUNT] = {
    "Youshiki_vizi", "Besshi_vizi", "Tagyousyu_vizi", "Tougo_vizi", "Tokei_vizi"};

// Indexed by m_nKind in GetExplanation: basic, merged, then statistics.
const char* const kExplanations[] = {
    "\r\n　基本ファイル形式で、出力を行います。\r\n"
    "　出力したファイルを当プログラムで取込むことができます。",
    "\r\n　基本ファイルの 3ファイルを統合し、1物質 1レコードの形式で\r\n"
    "　出力を行います。\r\n"
    "　出力したファイルを、当プログラムで取込むことはできません。",
    "\r\n　基本ファイルの 3ファイルを統合し、集計に必要な項目のみを\r\n"
    "　抽出し、1物質 1レコードの形式で出力を行います。\r\n"
    "　出力したファイルを当プログラムで取込むことはできません。",
};
const char* const kPlantViewExplanation =
    "\r\n　基本ファイルのうち 本紙ファイルの出力を行います。\r\n";

const char* const kRefusedCharacters = "\\/:,;*?\"<>|";

// The facility-list view offers only the main-sheet name for basic output; every kind other than
// basic and merged offers the statistics name.
std::vector<int> NamesOf(int kind, bool plantView) {
  switch (kind) {
    case OUTPUT_BASIC:
      if (plantView) {
        return {CFileWriteModel::NAME_PLANT};
      }
      return {CFileWriteModel::NAME_PLANT, CFileWriteModel::NAME_MATTER,
              CFileWriteModel::NAME_INDUSTRY};
    case OUTPUT_MERGED:
      return {CFileWriteModel::NAME_MERGED};
    default:
      return {CFileWriteModel::NAME_STATISTICS};
  }
}

void ShowInvalidNameMessage() {
  constexpr std::string_view kCaption = "ファイル名には以下の文字は使用できません。";
  // The body repeats the caption: a window manager may shorten a caption this long.
  std::string text(kCaption);
  text += "\r\n";
  // Each refused character is followed by a space, so they read one by one.
  for (const char* character = kRefusedCharacters; *character != '\0'; ++character) {
    text += *character;
    text += ' ';
  }
  text += "\r\n先頭の . および空白";
  platform::Messages().Show(kCaption, text,
                            platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

// Whether the export may write `path`, as the export itself will: a new file beside it, put
// in its place at the end. The test file is removed again and `path` is never opened, so
// neither a pipe nor an existing file is touched.
bool CanWrite(const fs::path& path) {
  // The replacement's file stands in for the export's own; only whether Begin succeeds is kept.
  platform::FileReplacement test(path);
  const bool writable = test.Begin();
  test.Abandon();
  return writable;
}

}  // namespace

void CFileWriteModel::Start(std::string_view timeStamp, std::filesystem::path folder,
                            bool plantView) {
  m_strTimeStamp = timeStamp;
  for (int name = 0; name < NAME_COUNT; ++name) {
    m_names[name] = DefaultName(name, timeStamp);
  }
  m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  m_nOrder = OUTPUT_ORDER_KEY;
  m_nFormat = OUTPUT_FORMAT_TEXT;
  m_bHeader = 0;
  m_folder = std::move(folder);
  m_settings = COutputSettings();
  m_bPlantView = plantView;
  // The facility-list view allows only the basic kind (IsKindEnabled), so it starts there.
  m_nKind = plantView ? OUTPUT_BASIC : OUTPUT_MERGED;
}

bool CFileWriteModel::IsValidFileName(std::string_view name) {
  // Empty names and names starting with a full stop or a space are refused; the message lists
  // these too.
  if (name.empty() || name.front() == '.' || name.front() == ' ') {
    return false;
  }
  // In UTF-8 no byte of a longer character is ASCII, so a plain byte search finds them.
  return name.find_first_of(kRefusedCharacters) == std::string_view::npos;
}

std::string CFileWriteModel::ReplaceExtension(std::string_view name, std::string_view extension) {
  // No byte of a longer UTF-8 character is a full stop.
  const std::size_t dot = name.rfind('.');
  // Example: "Tougo_vizi.txt" becomes "Tougo_vizi.xlsx", "a.b.c" keeps "a.b", and a name with no
  // full stop has the extension appended.
  std::string replaced(dot == std::string_view::npos ? name : name.substr(0, dot));
  replaced += extension;
  return replaced;
}

std::string CFileWriteModel::DefaultName(int name, std::string_view timeStamp) {
  std::string text = kDefaultNames[name];
  text += timeStamp;
  text += ".txt";
  return text;
}

void CFileWriteModel::SetKind(int kind) {
  if (IsKindEnabled(kind)) {
    m_nKind = kind;
  }
}

void CFileWriteModel::SetSelection(int selection) {
  m_nSelection = selection;
  // Any new selection returns to key order; Confirm keeps another order only for checked rows.
  m_nOrder = OUTPUT_ORDER_KEY;
}

void CFileWriteModel::SetFormat(int format) {
  m_nFormat = format;
  const char* extension = format == OUTPUT_FORMAT_XLSX ? ".xlsx" : ".txt";
  // Every name is changed, including those the current kind doesn't offer, so all of them fit a
  // later change of kind.
  for (std::string& name : m_names) {
    name = ReplaceExtension(name, extension);
  }
}

void CFileWriteModel::RestoreName(int name) {
  m_names[name] = DefaultName(name, m_strTimeStamp);
}

// An empty name stops CanOutput while that name is needed.
void CFileWriteModel::ClearName(int name) { m_names[name].clear(); }

bool CFileWriteModel::IsNameEnabled(int name) const {
  for (const int offered : NamesOf(m_nKind, m_bPlantView)) {
    if (offered == name) {
      return true;
    }
  }
  return false;
}

bool CFileWriteModel::IsKindEnabled(int kind) const {
  // Outside the facility-list view every kind is allowed.
  return !m_bPlantView || kind == OUTPUT_BASIC;
}

bool CFileWriteModel::IsOrderEnabled() const { return m_nSelection == OUTPUT_SELECT_CHECKED; }

std::string_view CFileWriteModel::GetExplanation() const {
  return m_bPlantView ? kPlantViewExplanation : kExplanations[m_nKind];
}

bool CFileWriteModel::CanOutput() const {
  std::error_code error;
  if (m_folder.empty() || !fs::is_directory(m_folder, error)) {
    return false;
  }
  // The basic kind needs all three names, also where the facility list writes one file.
  const std::vector<int> needed =
      m_nKind == OUTPUT_BASIC ? NamesOf(OUTPUT_BASIC, false) : NamesOf(m_nKind, m_bPlantView);
  for (const int name : needed) {
    if (m_names[name].empty()) {
      return false;
    }
  }
  return true;
}

bool CFileWriteModel::Confirm() {
  COutputSettings settings;
  settings.m_nKind = m_nKind;
  settings.m_nSelection = m_nSelection;
  // The order matters only for checked rows; any other selection is written in key order.
  settings.m_nOrder = m_nSelection == OUTPUT_SELECT_CHECKED ? m_nOrder : OUTPUT_ORDER_KEY;
  settings.m_bHeader = m_bHeader;
  settings.m_nFormat = m_nFormat;

  // m_szPath is filled in this list's order, so path 0 is the first offered file.
  const std::vector<int> names = NamesOf(m_nKind, m_bPlantView);
  for (const int name : names) {
    if (!IsValidFileName(m_names[name])) {
      ShowInvalidNameMessage();
      return false;
    }
  }

  // Paths are formed and kept as paths; cp932 only shows them in messages and counts their
  // length, where a character cp932 lacks counts as one.
  std::string tooLong;
  std::vector<std::string> shown;
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string& name = m_names[names[index]];
    // Built from the UTF-8 bytes as a u8string, so the path keeps characters that cp932 lacks.
    settings.m_szPath[index] =
        m_folder / fs::path(std::u8string(name.begin(), name.end()));
    shown.push_back(platform::Cp932FromPath(settings.m_szPath[index]));
    // Every name is measured before one warning lists all long ones; a length equal to kMaxPath is
    // already too long.
    if (static_cast<int>(shown.back().size()) >= kMaxPath) {
      tooLong += shown.back() + "\r\n";
    }
  }
  if (!tooLong.empty()) {
    platform::Messages().Show("ファイル名が長すぎます。",
                              "以下のファイル名が長すぎます。ディレクトリを含めて " +
                                  std::to_string(kMaxPath) + " 文字未満にしてください。\r\n\r\n" +
                                  tooLong,
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return false;
  }
  // Two basic files under one name would be written over each other.
  for (std::size_t index = 1; index < names.size(); ++index) {
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
      std::error_code error;
      if (settings.m_szPath[index] == settings.m_szPath[earlier] ||
          fs::equivalent(settings.m_szPath[index], settings.m_szPath[earlier], error)) {
        platform::Messages().Show("VIZI ぽるもん 警告",
                                  "同じファイル名が複数指定されています。\r\n"
                                  "それぞれ別のファイル名を指定してください。\r\n\r\n" +
                                      shown[index] + "\r\n",
                                  platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return false;
      }
    }
  }

  // All existing files are named in one question; anything but OK leaves the settings unchanged.
  std::string existing;
  for (std::size_t index = 0; index < shown.size(); ++index) {
    std::error_code error;
    if (fs::exists(settings.m_szPath[index], error)) {
      existing += shown[index] + "\r\n";
    }
  }
  if (!existing.empty()) {
    const platform::MessageResult answer = platform::Messages().Show(
        "VIZI ぽるもん 確認",
        "指定された以下のファイルは既に存在します。上書きしますか？\r\n\r\n" + existing,
        platform::MessageIcon::Question, platform::MessageButtons::OkCancel);
    if (answer != platform::MessageResult::Ok) {
      return false;
    }
  }

  // Only the first path is tried: the refused characters include both slashes, so every path lies
  // directly in m_folder.
  if (!CanWrite(settings.m_szPath[0])) {
    ShowNotWritableMessage();
    return false;
  }
  // The settings change only here, after every check has passed.
  m_settings = settings;
  return true;
}
