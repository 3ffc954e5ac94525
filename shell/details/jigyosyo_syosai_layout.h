#pragma once
// The layout of the facility details window in pixels of its client area, with the font and
// colours it is drawn in. The painted labels and value boxes and the child controls (the two
// group boxes and the list of further industries) all come from these tables, so that they
// meet as parts of one window. The window's font has a fixed pixel height, so the layout is
// kept in pixels, not in dialog units that would grow with another font.
#include <array>
#include <string_view>

#include "platform/drawing.h"
#include "platform/shared_resources.h"
#include "shell/details/CJigyosyoSyosai.h"
#include "shell/app/control_ids.h"

inline constexpr std::string_view kJigyosyoTitle = "事業所詳細情報";
inline constexpr platform::Size kJigyosyoWindowSize{650, 450};

// Every text of the window, labels, values, group boxes and list alike.
inline const platform::FontSpec g_fontJigyosyo{"ＭＳ ゴシック", 11};
// The value boxes are white on the window's button-face background (g_colorBtnFace).
inline constexpr platform::Color kJigyosyoBoxColor = g_colorWhite;

struct JigyosyoLabel {
  std::string_view text;
  int y;  // every label starts at kJigyosyoLabelX
};
inline constexpr int kJigyosyoLabelX = 15;
inline constexpr std::array<JigyosyoLabel, 11> kJigyosyoLabels{{
    {"氏名又は名称", 30},
    {"法人代表者氏名", 53},
    {"所在地", 76},
    {"事業者の名称", 145},
    {"事業者の名称(前回)", 168},
    {"事業所の名称", 191},
    {"事業所の名称(前回)", 214},
    {"事業所の所在地", 237},
    {"従業員数", 306},
    {"主たる業種", 329},
    {"従たる業種", 352},
}};

enum class JigyosyoValueKind {
  OneLine,       // the part that fits the box's width
  Lines,         // every part, each further line kJigyosyoLineStep lower
  RightAligned,  // the part that fits, ending at the value point
};
inline constexpr int kJigyosyoLineStep = 12;

// A white box with a black outline and the value drawn in it; the value is fitted to the
// box's width (490 or 65 pixels).
struct JigyosyoValueBox {
  EJigyosyoText text;
  platform::Rect box;
  platform::Point value;
  JigyosyoValueKind kind;
};
inline constexpr std::array<JigyosyoValueBox, JIGYOSYO_TEXT_COUNT> kJigyosyoValueBoxes{{
    {JIGYOSYO_NOTIFIER_NAME, {130, 25, 620, 43}, {135, 30}, JigyosyoValueKind::OneLine},
    {JIGYOSYO_REPRESENTATIVE, {130, 48, 620, 66}, {135, 53}, JigyosyoValueKind::OneLine},
    {JIGYOSYO_NOTIFIER_ADDRESS, {130, 71, 620, 110}, {135, 74}, JigyosyoValueKind::Lines},
    {JIGYOSYO_COMPANY_NAME, {130, 140, 620, 158}, {135, 145}, JigyosyoValueKind::OneLine},
    {JIGYOSYO_PREVIOUS_COMPANY_NAME, {130, 163, 620, 181}, {135, 168},
     JigyosyoValueKind::OneLine},
    {JIGYOSYO_FACILITY_NAME, {130, 186, 620, 204}, {135, 191}, JigyosyoValueKind::OneLine},
    {JIGYOSYO_PREVIOUS_FACILITY_NAME, {130, 209, 620, 227}, {135, 214},
     JigyosyoValueKind::OneLine},
    {JIGYOSYO_POSTAL_CODE, {130, 232, 195, 250}, {133, 237}, JigyosyoValueKind::OneLine},
    {JIGYOSYO_FACILITY_ADDRESS, {130, 255, 620, 294}, {135, 258}, JigyosyoValueKind::Lines},
    {JIGYOSYO_EMPLOYEES, {130, 299, 195, 317}, {190, 304}, JigyosyoValueKind::RightAligned},
    {JIGYOSYO_MAIN_INDUSTRY, {130, 322, 620, 340}, {135, 326}, JigyosyoValueKind::OneLine},
}};

struct JigyosyoGroupBox {
  int id;
  std::string_view label;
  platform::Rect rect;
};
inline constexpr std::array<JigyosyoGroupBox, 2> kJigyosyoGroupBoxes{{
    {IDC_JIGYOSYO_GROUP_NOTIFIER, "届出者", {10, 10, 630, 120}},
    {IDC_JIGYOSYO_GROUP_FACILITY, "事業所", {10, 125, 630, 416}},
}};

// The further industries: a report list without header, industry code and name.
inline constexpr platform::Rect kJigyosyoIndustryListRect{130, 345, 620, 406};
inline constexpr std::array<int, 2> kJigyosyoIndustryColumnWidths{38, 430};
