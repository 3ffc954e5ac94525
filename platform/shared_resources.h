#pragma once
// The program-wide fonts, colours and pen that every window, table, graph and print draws
// with, and where the companion program lies. Fonts, pen and fixed colours never change; the
// application object reads the button-face colour once at start and sets the companion path.
// They live here, below every subsystem, because the toolkit-free tables, graphs and prints
// use them as much as the windows do.
#include <filesystem>

#include "platform/drawing.h"

// Faces as the program names them; platform::DrawingContext maps them to the installed ones.
inline const platform::FontSpec g_fontMincho33{"ＭＳ 明朝", 33};
inline const platform::FontSpec g_fontMincho18{"ＭＳ 明朝", 18};
inline const platform::FontSpec g_fontGothic48{"ＭＳ ゴシック", 48};
inline const platform::FontSpec g_fontGothic33{"ＭＳ ゴシック", 33};
inline const platform::FontSpec g_fontGothic24{"ＭＳ ゴシック", 24};
inline const platform::FontSpec g_fontGothic18{"ＭＳ ゴシック", 18};
inline const platform::FontSpec g_fontGothic12{"ＭＳ ゴシック", 12};
inline const platform::FontSpec g_fontGothic12Underline{"ＭＳ ゴシック", 12, 400, true};
inline const platform::FontSpec g_fontGothic9{"ＭＳ ゴシック", 9};

namespace platform {

// A pen as the program asks for it; select it with DrawingContext::SetPen.
struct PenSpec {
  Color color = 0x000000;
  int width = 1;
  PenStyle style = PenStyle::Solid;
};

}  // namespace platform

inline constexpr platform::PenSpec g_penBlack2{0x000000, 2, platform::PenStyle::Solid};

inline constexpr platform::Color g_colorHeaderFill = 0xC0FFFF;
inline constexpr platform::Color g_colorWhite = 0xFFFFFF;
inline constexpr platform::Color g_colorSyukeiFill1 = 0xFFFFBA;
inline constexpr platform::Color g_colorSyukeiFill2 = 0xD2F0B6;
// The same value as the header fill, held separately.
inline constexpr platform::Color g_colorSyukeiFill3 = 0xC0FFFF;
inline constexpr platform::Color g_colorGraphBand = 0xFFE6E6;
inline constexpr platform::Color g_colorBlack = 0x000000;
inline constexpr platform::Color g_colorLinkText = 0xFF2020;
inline constexpr platform::Color g_colorNegative = 0x0000FF;
inline constexpr platform::Color g_colorPositive = 0xE10000;

// The desktop's button face as it was when the program started (a later change of the
// desktop colours does not change it). Until the application reads it, the classic light
// grey, so that headless drawing has a sensible background.
inline platform::Color g_colorBtnFace = 0xF0F0F0;

// "orvexal.exe" in the program's own folder; set by the application object at start.
inline std::filesystem::path g_strCompanionProgramPath;
