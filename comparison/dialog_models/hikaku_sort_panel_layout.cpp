/*
 * Holds the fixed pixel geometry of the four comparison sort panels and paints their face.
 * kLayouts and kHeaders are parallel tables indexed by HikakuSortPanelKind. The first gives the
 * dialog id, the widths and the sortable columns; the second gives the header's rules and
 * captions. PaintHikakuSortHeader finds the header by the layout's position in kLayouts, so a kind
 * out of range falls back to the AWAY1 panel for both. The button rectangles are derived from a
 * column's two edges alone.
 */
#include "comparison/dialog_models/hikaku_sort_panel_layout.h"

#include <string>

#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

// The buttons are 22 by 23 pixels from y 41, so their bottom (41 + 23 = 64) sits exactly on
// kHikakuSortHeaderBottom.
constexpr int kButtonWidth = 22;
constexpr int kButtonHeight = 23;
constexpr int kButtonTop = 41;
// The media columns hang from this rule under their group's caption.
constexpr int kMediaRule = 40;
// The regional panel cuts its first caption to this width.
constexpr int kFirstCaptionWidth = 68;

struct Text {
  int x;
  int y;
  const char* text;
};

struct Header {
  // Rules over the header's full height, rules from the media rule down, and where the media
  // rule starts (0: none).
  std::span<const int> fullRules;
  std::span<const int> mediaRules;
  int mediaRuleLeft;
  std::span<const Text> captions;  // centred on x, top at y
};

// Each column starts where the previous one ends, and the last right edge equals that panel's
// headerWidth in kLayouts (536, 624, 880, 672).
constexpr HikakuSortColumn kAway1Columns[] = {{0, 48},    {48, 96},   {96, 224},
                                              {224, 352}, {352, 480}, {480, 536}};
constexpr HikakuSortColumn kAway3Columns[] = {{0, 48},    {48, 96},   {96, 224},  {224, 352},
                                              {352, 480}, {480, 536}, {536, 624}};
constexpr HikakuSortColumn kAway2Columns[] = {{0, 128},   {128, 256}, {256, 304}, {304, 352},
                                              {352, 440}, {440, 528}, {528, 616}, {616, 704},
                                              {704, 792}, {792, 880}};
constexpr HikakuSortColumn kPairColumns[] = {{0, 144},   {144, 232}, {232, 320}, {320, 408},
                                             {408, 496}, {496, 584}, {584, 672}};

// The rows must stay in HikakuSortPanelKind order (PAIR, AWAY1, AWAY2, AWAY3), because both
// GetHikakuSortPanelLayout and kHeaders index by kind.
constexpr HikakuSortPanelLayout kLayouts[kHikakuSortPanelKindCount] = {
    {185, 1200, 672, kPairColumns},
    {186, 1200, 536, kAway1Columns},
    {187, 1500, 880, kAway2Columns},
    {188, 1150, 624, kAway3Columns},
};

// AWAY1 and AWAY3 draw a full-height rule at every column edge. AWAY2 and the regional panel leave
// out the inner media edges (kAway2MediaRules, kPairMediaRules), which start at the media rule.
// This lets 排出量 span 352–704 and 移動量 span 704–880 on AWAY2, and 144–496 and 496–672 on the
// regional panel.
constexpr int kAway1Rules[] = {0, 48, 96, 224, 352, 480, 536};
constexpr int kAway3Rules[] = {0, 48, 96, 224, 352, 480, 536, 624};
constexpr int kAway2Rules[] = {0, 128, 256, 304, 352, 704, 880};
constexpr int kAway2MediaRules[] = {440, 528, 616, 792};
constexpr int kPairRules[] = {0, 144, 496, 672};
constexpr int kPairMediaRules[] = {232, 320, 408, 584};

// Each caption's x is its column's centre, for example 24 = (0 + 48) / 2. 主たる and 業種 share x 508 =
// (480 + 536) / 2 and stand on two lines, at y 17 and 30.
constexpr Text kAway1Captions[] = {
    {24, 24, "届出先"},       {72, 24, "提出先"},   {160, 24, "事業者名称"},
    {288, 24, "事業所名称"}, {416, 24, "事業所所在地"}, {508, 17, "主たる"},
    {508, 30, "業種"}};
constexpr Text kAway3Captions[] = {
    {24, 24, "届出先"},       {72, 24, "提出先"},       {160, 24, "事業者名称"},
    {288, 24, "事業所名称"}, {416, 24, "事業所所在地"}, {508, 17, "主たる"},
    {508, 30, "業種"},        {580, 24, "排出量"}};
// The group captions sit above the media rule at the centres of their spans, (352 + 704) / 2 = 528
// and (704 + 880) / 2 = 792. The media captions sit below it at y 48.
constexpr Text kAway2Captions[] = {
    {64, 24, "事業者名称"}, {192, 24, "事業所名称"}, {280, 24, "届出先"}, {328, 24, "提出先"},
    {528, 24, "排出量"},    {792, 24, "移動量"},     {396, 48, "大気"},   {484, 48, "水域"},
    {572, 48, "土壌"},      {660, 48, "埋立"},       {748, 48, "下水道"}, {836, 48, "廃棄物"}};
// The regional panel has no caption here for its first column; DrawFirstCaption writes it from the
// caller's text.
constexpr Text kPairCaptions[] = {
    {320, 23, "排出量"}, {588, 23, "移動量"}, {188, 46, "大気"},   {276, 46, "水域"},
    {364, 46, "土壌"},   {452, 46, "埋立"},   {540, 46, "下水道"}, {628, 46, "廃棄物"}};

// The rows follow the same kind order as kLayouts. mediaRuleLeft 0 means AWAY1 and AWAY3 draw no
// media rule at all.
constexpr Header kHeaders[kHikakuSortPanelKindCount] = {
    {kPairRules, kPairMediaRules, 144, kPairCaptions},
    {kAway1Rules, {}, 0, kAway1Captions},
    {kAway2Rules, kAway2MediaRules, 256, kAway2Captions},
    {kAway3Rules, {}, 0, kAway3Captions},
};

// Left-aligned on the panel's face.
constexpr Text kPanelTexts[] = {
    {5, 3, "比較結果一覧表（グラフ）並び替えボタン"},
    {250, 3, "( 各列の △▽ボタンをクリックすると並び替えを行います。)"},
    {25, 75, "上位"},
    {98, 75, "番目までを表示する"},
};

void DrawRules(platform::DrawingContext& dc, const Header& header, int width) {
  DrawLine(dc, 0, kHikakuSortHeaderTop, width, kHikakuSortHeaderTop);
  DrawLine(dc, 0, kHikakuSortHeaderBottom, width, kHikakuSortHeaderBottom);
  // Only a positive mediaRuleLeft draws the horizontal media rule, from that x to the right end of
  // the header.
  if (header.mediaRuleLeft > 0) DrawLine(dc, header.mediaRuleLeft, kMediaRule, width, kMediaRule);
  for (const int x : header.fullRules) {
    DrawLine(dc, x, kHikakuSortHeaderTop, x, kHikakuSortHeaderBottom);
  }
  for (const int x : header.mediaRules) DrawLine(dc, x, kMediaRule, x, kHikakuSortHeaderBottom);
}

// The regional panel's first caption over the substance column: one line in the middle, or
// two when it is wider than the column allows.
void DrawFirstCaption(platform::DrawingContext& dc, std::string_view firstCaption) {
  // The caption is copied into mutable strings for SplitTextByWidth. A true result prints caption
  // and rest on two lines, at y 28 and 42. Otherwise one line is printed at y 36, centred at x 72,
  // the middle of the 0–144 column.
  std::string caption(firstCaption);
  std::string rest;
  if (SplitTextByWidth(dc, kFirstCaptionWidth, caption, rest)) {
    dc.TextOut(72, 28, caption);
    dc.TextOut(72, 42, rest);
  } else {
    dc.TextOut(72, 36, caption);
  }
}

}  // namespace

const HikakuSortPanelLayout& GetHikakuSortPanelLayout(int kind) {
  // Any kind below 0 or at least kHikakuSortPanelKindCount gets the AWAY1 layout.
  return kLayouts[kind >= 0 && kind < kHikakuSortPanelKindCount ? kind : SORT_PANEL_AWAY1];
}

platform::Rect AscendingButtonRect(const HikakuSortColumn& column) {
  // The △ starts one pixel inside the left edge. For the column {48, 96} it is {49, 41, 71, 64},
  // and the ▽ is {74, 41, 96, 64}, flush with the right edge.
  return {column.left + 1, kButtonTop, column.left + 1 + kButtonWidth, kButtonTop + kButtonHeight};
}

platform::Rect DescendingButtonRect(const HikakuSortColumn& column) {
  return {column.right - kButtonWidth, kButtonTop, column.right, kButtonTop + kButtonHeight};
}

void PaintHikakuSortHeader(platform::DrawingContext& dc, int kind, std::string_view firstCaption) {
  const HikakuSortPanelLayout& layout = GetHikakuSortPanelLayout(kind);
  // The header index is taken from the layout returned, not from `kind`, so a clamped kind gets
  // the header that matches its layout.
  const Header& header = kHeaders[&layout - kLayouts];
  // Every font, colour, pen and alignment set below is undone by RestoreState at the end.
  dc.SaveState();
  // The whole panel width gets the button face; only the part up to headerWidth gets the header
  // fill below.
  dc.FillSolidRect({0, 0, layout.width, kHikakuSortPanelHeight}, g_colorBtnFace);
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  // The panel's texts come before the header: a font whose line is taller than the space
  // above the top rule must not cover the rule.
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorBtnFace);
  for (const Text& text : kPanelTexts) dc.TextOut(text.x, text.y, text.text);

  dc.FillSolidRect({0, kHikakuSortHeaderTop, layout.headerWidth, kHikakuSortHeaderBottom},
                   g_colorHeaderFill);
  dc.SetPen(g_colorBlack, 1);
  DrawRules(dc, header, layout.headerWidth);

  // The header captions are centred on their x. With an opaque white background, each caption
  // covers what lies behind it with white.
  dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorWhite);
  // firstCaption is used only on the regional panel; the other kinds ignore it.
  if (kind == SORT_PANEL_PAIR) DrawFirstCaption(dc, firstCaption);
  for (const Text& text : header.captions) dc.TextOut(text.x, text.y, text.text);
  dc.RestoreState();
}
