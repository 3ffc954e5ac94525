#include "aggregation/dialog_models/syukei_sort_header.h"

#include <string>

#include "datastore/helpers/text_helpers.h"
#include "platform/shared_resources.h"

namespace {

// The first column's caption is cut to this width and drawn on two lines when it is wider.
constexpr int kFirstCaptionWidth = 68;

struct HeaderText {
  int x;
  int y;
  const char* text;
};

// Centred on x, top at y; each stands on a white cell of its own width.
constexpr HeaderText kColumnCaptions[] = {
    {72, 62, "印刷・ファイル出力対象"},
    {412, 17, "排出量"}, {168, 17, "届出数"}, {236, 42, "大気"},   {324, 42, "水域"},
    {412, 42, "土壌"},   {500, 42, "埋立"},   {588, 42, "合計"},   {764, 19, "移動量"},
    {676, 42, "下水道"}, {764, 42, "廃棄物"}, {852, 42, "合計"},   {940, 24, "排出・移動量"},
    {940, 38, "合計"},
};

// Left-aligned on the band's face.
constexpr HeaderText kBandTexts[] = {
    {5, 0, "集計結果一覧表（グラフ）並び替えボタン"},
    {250, 0, "( 各列の △▽ボタンをクリックすると並び替えを行います。)"},
    {25, 82, "上位"},
    {98, 82, "番目までを表示する"},
};

constexpr int kHeaderTop = 12;
constexpr int kHeaderBottom = 77;
constexpr int kHeaderRight = 984;

void DrawRules(platform::DrawingContext& dc) {
  DrawLine(dc, 0, kHeaderTop, kHeaderRight, kHeaderTop);
  DrawLine(dc, 192, 36, 896, 36);
  DrawLine(dc, 0, 60, kHeaderRight, 60);
  DrawLine(dc, 0, kHeaderBottom, kHeaderRight, kHeaderBottom);
  for (const int x : {0, 144, 192, 632, 896, kHeaderRight}) {
    DrawLine(dc, x, kHeaderTop, x, kHeaderBottom);
  }
  for (const int x : {280, 368, 456, 544, 720, 808}) {
    DrawLine(dc, x, 36, x, kHeaderBottom);
  }
}

}  // namespace

void PaintSyukeiSortHeader(platform::DrawingContext& dc, std::string_view firstCaption) {
  dc.SaveState();
  dc.FillSolidRect(kSyukeiSortHeaderRect, g_colorBtnFace);
  dc.SetFont(g_fontGothic12);
  dc.SetTextColor(g_colorBlack);
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
  // The band's texts come before the header's rules: the title line stands right above the
  // top rule, and a font whose line is taller than 12 pixels must not cover that rule.
  dc.SetTextAlign(platform::ALIGN_LEFT | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorBtnFace);
  for (const HeaderText& text : kBandTexts) {
    dc.TextOut(text.x, text.y, text.text);
  }

  dc.FillSolidRect({0, kHeaderTop, kHeaderRight, kHeaderBottom}, g_colorHeaderFill);
  dc.SetPen(g_colorBlack, 1);
  DrawRules(dc);

  dc.SetTextAlign(platform::ALIGN_CENTER | platform::ALIGN_TOP);
  dc.SetBackgroundColor(g_colorWhite);
  std::string caption(firstCaption);
  std::string rest;
  if (SplitTextByWidth(dc, kFirstCaptionWidth, caption, rest)) {
    dc.TextOut(72, 24, caption);
    dc.TextOut(72, 38, rest);
  } else {
    dc.TextOut(72, 32, caption);
  }
  for (const HeaderText& text : kColumnCaptions) {
    dc.TextOut(text.x, text.y, text.text);
  }
  dc.RestoreState();
}
