#pragma once
// What the export dialog "ファイルの出力" does, without its window: its choices (output kind,
// records, order, header line, format, folder and five file names), which rows and buttons
// they enable, and the checks of the confirmation, which fill the request record of the
// export. The window shows the members after every operation and reads its controls back
// into them. Messages go through platform::Messages().
//
// The dialog touches no file besides its write test, and that test leaves every file as it
// found it: a new file is created beside the target and removed again.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "datastore/store/COutputSettings.h"

class CFileWriteModel {
 public:
  // The five file names, in the order of their "クリア" buttons (950 to 954).
  enum EName { NAME_PLANT, NAME_MATTER, NAME_INDUSTRY, NAME_MERGED, NAME_STATISTICS, NAME_COUNT };

  // A path must stay shorter than this many bytes (cp932), folder included.
  static constexpr int kMaxPath = 260;

  // Start-up: every name its default with `timeStamp` ("YYYYMMDDhhmmss"), the merged file,
  // the whole notifications in reference-number order, text, no header line, `folder`.
  // `plantView`: the page shows the facility list, so only the main-sheet file is offered.
  void Start(std::string_view timeStamp, std::filesystem::path folder, bool plantView);

  // A name (UTF-8) that is not empty, holds none of \ / : , ; * ? " < > | and does not begin
  // with a full stop or blank.
  static bool IsValidFileName(std::string_view name);
  // The name up to its last full stop (all of it without one), followed by `extension`.
  static std::string ReplaceExtension(std::string_view name, std::string_view extension);
  // The default name of a row with the time stamp, always ending in ".txt".
  static std::string DefaultName(int name, std::string_view timeStamp);

  void SetKind(int kind);            // EOutputMode (radios 924 to 926)
  void SetSelection(int selection);  // EOutputSelection (982, 983); the order returns to key
  void SetFormat(int format);        // EOutputFormat (1177, 1178): every name's extension
  void RestoreName(int name);        // "戻す"
  void ClearName(int name);          // "クリア"

  // The row's name field with its "戻す" and "クリア" buttons can be used.
  bool IsNameEnabled(int name) const;
  bool IsKindEnabled(int kind) const;
  bool IsOrderEnabled() const;
  // The explanation of the chosen kind (label 912).
  std::string_view GetExplanation() const;
  // "ファイル出力" can be pressed: the folder exists and the chosen kind's names are given.
  bool CanOutput() const;

  // "ファイル出力": checks the names, the lengths of the paths, asks before overwriting and
  // tests that the folder can be written. True when m_settings holds the request; false
  // when the user must change something (the reason has been shown) or cancelled.
  bool Confirm();

  // The folder and the names as the user chose and typed them: they never pass through cp932,
  // so any character the file system takes is written where the user chose.
  std::filesystem::path m_folder;
  std::array<std::string, NAME_COUNT> m_names;  // UTF-8
  int m_nKind = OUTPUT_MERGED;
  int m_nSelection = OUTPUT_SELECT_NOTIFICATION;
  int m_nOrder = OUTPUT_ORDER_KEY;
  int m_bHeader = 0;
  int m_nFormat = OUTPUT_FORMAT_TEXT;
  bool m_bPlantView = false;
  std::string m_strTimeStamp;
  COutputSettings m_settings;
};
