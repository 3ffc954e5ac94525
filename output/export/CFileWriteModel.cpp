#include "output/export/CFileWriteModel.h"

#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/cp932.h"
#include "platform/message_service.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

const char* const kDefaultNames[CFileWriteModel::NAME_COUNT] = {
    "Youshiki_vizi", "Besshi_vizi", "Tagyousyu_vizi", "Tougo_vizi", "Tokei_vizi"};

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
  for (const char* character = kRefusedCharacters; *character != '\0'; ++character) {
    text += *character;
    text += ' ';
  }
  text += "\r\n先頭の . および空白";
  platform::Messages().Show(kCaption, text,
                            platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

// Whether the export may write `path`, without changing any file: an existing file is
// opened for appending and closed untouched; a new one is created and removed again.
bool CanWrite(const fs::path& path) {
  std::error_code error;
  const bool existed = fs::exists(path, error);
  std::FILE* file = std::fopen(path.c_str(), existed ? "ab" : "wb");
  if (file == nullptr) {
    return false;
  }
  const bool closed = std::fclose(file) == 0;
  if (!existed) {
    fs::remove(path, error);
  }
  return closed;
}

}  // namespace

void CFileWriteModel::Start(std::string_view timeStamp, std::string folder, bool plantView) {
  m_strTimeStamp = timeStamp;
  for (int name = 0; name < NAME_COUNT; ++name) {
    m_strNames[name] = DefaultName(name, timeStamp);
  }
  m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  m_nOrder = OUTPUT_ORDER_KEY;
  m_nFormat = OUTPUT_FORMAT_TEXT;
  m_bHeader = 0;
  m_strFolder = std::move(folder);
  m_settings = COutputSettings();
  m_bPlantView = plantView;
  m_nKind = plantView ? OUTPUT_BASIC : OUTPUT_MERGED;
}

bool CFileWriteModel::IsValidFileName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.front() == ' ') {
    return false;
  }
  for (const char* character = kRefusedCharacters; *character != '\0'; ++character) {
    if (platform::FindCharacter(name, *character) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

std::string CFileWriteModel::ReplaceExtension(std::string_view name, std::string_view extension) {
  // No trail byte of cp932 is a full stop, so the last one is found byte by byte.
  const std::size_t dot = name.rfind('.');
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
  m_nOrder = OUTPUT_ORDER_KEY;
}

void CFileWriteModel::SetFormat(int format) {
  m_nFormat = format;
  const char* extension = format == OUTPUT_FORMAT_XLSX ? ".xlsx" : ".txt";
  for (std::string& name : m_strNames) {
    name = ReplaceExtension(name, extension);
  }
}

void CFileWriteModel::RestoreName(int name) {
  m_strNames[name] = DefaultName(name, m_strTimeStamp);
}

void CFileWriteModel::ClearName(int name) { m_strNames[name].clear(); }

bool CFileWriteModel::IsNameEnabled(int name) const {
  for (const int offered : NamesOf(m_nKind, m_bPlantView)) {
    if (offered == name) {
      return true;
    }
  }
  return false;
}

bool CFileWriteModel::IsKindEnabled(int kind) const {
  return !m_bPlantView || kind == OUTPUT_BASIC;
}

bool CFileWriteModel::IsOrderEnabled() const { return m_nSelection == OUTPUT_SELECT_CHECKED; }

std::string_view CFileWriteModel::GetExplanation() const {
  return m_bPlantView ? kPlantViewExplanation : kExplanations[m_nKind];
}

bool CFileWriteModel::CanOutput() const {
  std::error_code error;
  if (m_strFolder.empty() || !fs::is_directory(platform::PathFromCp932(m_strFolder), error)) {
    return false;
  }
  // The basic kind needs all three names, also where the facility list writes one file.
  const std::vector<int> needed =
      m_nKind == OUTPUT_BASIC ? NamesOf(OUTPUT_BASIC, false) : NamesOf(m_nKind, m_bPlantView);
  for (const int name : needed) {
    if (m_strNames[name].empty()) {
      return false;
    }
  }
  return true;
}

bool CFileWriteModel::Confirm() {
  COutputSettings settings;
  settings.m_nKind = m_nKind;
  settings.m_nSelection = m_nSelection;
  settings.m_nOrder = m_nSelection == OUTPUT_SELECT_CHECKED ? m_nOrder : OUTPUT_ORDER_KEY;
  settings.m_bHeader = m_bHeader;
  settings.m_nFormat = m_nFormat;

  const std::vector<int> names = NamesOf(m_nKind, m_bPlantView);
  for (const int name : names) {
    if (!IsValidFileName(m_strNames[name])) {
      ShowInvalidNameMessage();
      return false;
    }
  }

  std::string tooLong;
  std::vector<std::string> paths;
  for (const int name : names) {
    std::string path = m_strFolder;
    if (path.empty() || path.back() != '/') {
      path += '/';
    }
    path += m_strNames[name];
    if (static_cast<int>(path.size()) >= kMaxPath) {
      tooLong += path + "\r\n";
    }
    paths.push_back(std::move(path));
  }
  if (!tooLong.empty()) {
    platform::Messages().Show("ファイル名が長すぎます。",
                              "以下のファイル名が長すぎます。ディレクトリを含めて " +
                                  std::to_string(kMaxPath) + " 文字未満にしてください。\r\n\r\n" +
                                  tooLong,
                              platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return false;
  }
  for (std::size_t index = 0; index < paths.size(); ++index) {
    settings.m_szPath[index] = platform::PathFromCp932(paths[index]);
  }

  std::string existing;
  for (std::size_t index = 0; index < paths.size(); ++index) {
    std::error_code error;
    if (fs::exists(settings.m_szPath[index], error)) {
      existing += paths[index] + "\r\n";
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

  if (!CanWrite(settings.m_szPath[0])) {
    platform::Messages().Show(
        "VIZIぽるもん",
        "CD-ROM内等、書込み禁止の場所にはファイルを保存できません。"
        "書込み可能な保存場所を指定してください。",
        platform::MessageIcon::None, platform::MessageButtons::Ok);
    return false;
  }
  m_settings = settings;
  return true;
}
