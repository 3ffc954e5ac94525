#pragma once
// The help commands of the application object: the help file beside the program, opened with
// the desktop's program for it, and the short manual "velmora.pdf". Toolkit-free.
#include <filesystem>
#include <string_view>

// The application's title, the caption of the messages shown through the application object.
inline constexpr std::string_view kApplicationTitle = "velmora";

// The help file of the program at `programPath`: the same folder and base name with the
// extension chm (a program file without an extension gets ".chm" appended).
std::filesystem::path HelpFilePath(const std::filesystem::path& programPath);

// At start: tells the user when the help file is missing; start-up goes on either way.
void CheckHelpFileAtStart(const std::filesystem::path& helpFile);

// "ヴェルモラ のヘルプ(&H)...": opens the help file, or says that help cannot be opened.
void OpenHelpContents(const std::filesystem::path& helpFile);

// "ヴェルモラ の簡易版ヘルプ(&S)...": opens "velmora.pdf" beside the program, or says that help
// cannot be opened.
void OpenHelpSimple();
