#include "platform/wx_DrawingContext.h"

#include <gtest/gtest.h>

#include <string>

#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/image.h>

#include "platform/shared_resources.h"
#include "tests/gui_test_environment.h"

namespace {

using platform::Color;
using platform::FontSpec;
using platform::MakeColor;
using platform::Rect;
using platform::WxDrawingContext;

constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kBlack = MakeColor(0, 0, 0);

FontSpec Gothic(int height) { return FontSpec{"ＭＳ ゴシック", height, 400, false}; }
FontSpec Mincho(int height) { return FontSpec{"ＭＳ 明朝", height, 400, false}; }

// The family of the font that pango loads for `font`, as fontconfig resolved its face.
std::string LoadedFamily(const wxFont& font) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* pango = pango_font_map_create_context(map);
  std::string family = "<none>";
  PangoFont* loaded =
      pango_font_map_load_font(map, pango, font.GetNativeFontInfo()->description);
  if (loaded != nullptr) {
    PangoFontDescription* description = pango_font_describe(loaded);
    family = pango_font_description_get_family(description);
    pango_font_description_free(description);
    g_object_unref(loaded);
  }
  g_object_unref(pango);
  return family;
}

// A white 24-bit bitmap to draw on and read back.
class Canvas {
 public:
  Canvas(int width = 300, int height = 200) : bitmap_(width, height, 24) {
    dc_.SelectObject(bitmap_);
    dc_.SetBackground(*wxWHITE_BRUSH);
    dc_.Clear();
  }

  wxMemoryDC& Dc() { return dc_; }

  // Ends drawing and reads the pixels.
  const wxImage& Image() {
    if (!image_.IsOk()) {
      dc_.SelectObject(wxNullBitmap);
      image_ = bitmap_.ConvertToImage();
    }
    return image_;
  }

  Color PixelAt(int x, int y) {
    const wxImage& image = Image();
    return MakeColor(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  }

  // The smallest rectangle holding every pixel that is not white; empty when none.
  Rect InkBounds() {
    const wxImage& image = Image();
    Rect bounds{image.GetWidth(), image.GetHeight(), 0, 0};
    for (int y = 0; y < image.GetHeight(); ++y) {
      for (int x = 0; x < image.GetWidth(); ++x) {
        if (PixelAt(x, y) == kWhite) continue;
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y),
                  std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
      }
    }
    return bounds;
  }

 private:
  wxBitmap bitmap_;
  wxMemoryDC dc_;
  wxImage image_;
};

TEST(WxDrawingContext, FillSolidRectColoursExactlyItsPixelsWithTheProgramsColour) {
  Canvas canvas;
  {
    WxDrawingContext context(canvas.Dc());
    context.FillSolidRect({10, 20, 40, 50}, 0xAB8E01);  // RGB(1, 142, 171)
    context.FillSolidRect({60, 60, 60, 90}, kBlack);    // empty: nothing
  }
  EXPECT_EQ(canvas.PixelAt(10, 20), MakeColor(1, 142, 171));
  EXPECT_EQ(canvas.PixelAt(39, 49), MakeColor(1, 142, 171));
  EXPECT_EQ(canvas.InkBounds(), (Rect{10, 20, 40, 50}));
}

TEST(WxDrawingContext, ShapesCoverThePixelsOfTheirRectangleWithoutTheRightAndBottomEdge) {
  struct Case {
    const char* name;
    void (*draw)(WxDrawingContext&);
    Rect ink;
  };
  const Case cases[] = {
      {"rectangle", [](WxDrawingContext& c) { c.Rectangle({10, 10, 20, 30}); }, {10, 10, 20, 30}},
      {"ellipse", [](WxDrawingContext& c) { c.Ellipse({40, 50, 141, 151}); }, {40, 50, 141, 151}},
      {"horizontal line", [](WxDrawingContext& c) { c.MoveTo(10, 30); c.LineTo(20, 30); },
       {10, 30, 20, 31}},
      {"vertical line", [](WxDrawingContext& c) { c.MoveTo(50, 40); c.LineTo(50, 10); },
       {50, 11, 51, 41}},
      {"pixel", [](WxDrawingContext& c) { c.SetPixel(7, 8, 0x0000FF); }, {7, 8, 8, 9}},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    {
      WxDrawingContext context(canvas.Dc());
      context.SetPen(kBlack, 1);
      context.SetBrush(MakeColor(255, 0, 0));
      c.draw(context);
    }
    const Rect ink = canvas.InkBounds();
    // An ellipse may round its extreme pixels either way.
    const int slack = std::string(c.name) == "ellipse" ? 1 : 0;
    EXPECT_NEAR(ink.left, c.ink.left, slack) << c.name;
    EXPECT_NEAR(ink.top, c.ink.top, slack) << c.name;
    EXPECT_NEAR(ink.right, c.ink.right, slack) << c.name;
    EXPECT_NEAR(ink.bottom, c.ink.bottom, slack) << c.name;
  }
}

TEST(WxDrawingContext, ThinLinesStayOnePixelWideOnAScaledDownPage) {
  // A print page drawn at a quarter of its logical size, as a preview shows it: a line of the
  // default pen still inks its row of pixels.
  Canvas canvas;
  canvas.Dc().SetUserScale(0.25, 0.25);
  {
    WxDrawingContext context(canvas.Dc());
    context.MoveTo(40, 200);
    context.LineTo(800, 200);
  }
  const Rect ink = canvas.InkBounds();
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.right, 200);
  EXPECT_GE(ink.Height(), 1);
  EXPECT_LE(ink.Height(), 2);
}

TEST(WxDrawingContext, RectangleIsOutlinedWithThePenAndFilledWithTheBrush) {
  Canvas canvas;
  {
    WxDrawingContext context(canvas.Dc());
    context.SetPen(0x808080, 0);
    context.SetBrush(0x8080FF);
    context.Rectangle({10, 10, 30, 30});
    context.SetNullBrush();
    context.Rectangle({50, 10, 70, 30});
  }
  EXPECT_EQ(canvas.PixelAt(10, 10), 0x808080u);
  EXPECT_EQ(canvas.PixelAt(29, 29), 0x808080u);
  EXPECT_EQ(canvas.PixelAt(11, 11), 0x8080FFu);  // shapes are not smoothed into the outline
  EXPECT_EQ(canvas.PixelAt(28, 20), 0x8080FFu);
  EXPECT_EQ(canvas.PixelAt(50, 20), 0x808080u);
  EXPECT_EQ(canvas.PixelAt(60, 20), kWhite);
}

TEST(WxDrawingContext, PieFillsCounterClockwiseFromTheStartRayToTheEndRay) {
  // Circle of radius 50 around (100, 100); rays towards three and twelve o'clock.
  const platform::Point three{150, 100};
  const platform::Point twelve{100, 50};
  struct Case {
    platform::Point start;
    platform::Point end;
    bool topRight, topLeft, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {three, twelve, true, false, false, false},
      {twelve, three, false, true, true, true},
      {twelve, twelve, true, true, true, true},  // coinciding rays: the whole circle
  };
  for (const Case& c : cases) {
    Canvas canvas;
    {
      WxDrawingContext context(canvas.Dc());
      context.SetPen(kBlack, 1);
      context.SetBrush(0x660066);
      context.Pie({50, 50, 151, 151}, c.start, c.end);
    }
    auto filled = [&](int x, int y) { return canvas.PixelAt(x, y) == 0x660066u; };
    EXPECT_EQ(filled(125, 75), c.topRight);
    EXPECT_EQ(filled(75, 75), c.topLeft);
    EXPECT_EQ(filled(75, 125), c.bottomLeft);
    EXPECT_EQ(filled(125, 125), c.bottomRight);
  }
}

TEST(WxDrawingContext, SunkenEdgesAreShadowedAtTopLeftAndLitAtBottomRight) {
  Canvas canvas;
  {
    WxDrawingContext context(canvas.Dc());
    context.DrawEdge({10, 10, 40, 30}, platform::Edge::Sunken);
    context.DrawEdge({60, 10, 90, 30}, platform::Edge::SunkenOuter);
    context.FillSolidRect({0, 100, 300, 200}, kBlack);  // shows the white highlight below
    context.DrawEdge({10, 120, 40, 140}, platform::Edge::SunkenOuter);
  }
  const Color shadow = MakeColor(160, 160, 160);
  const Color darkShadow = MakeColor(105, 105, 105);
  const Color light = MakeColor(227, 227, 227);
  EXPECT_EQ(canvas.PixelAt(10, 10), shadow);
  EXPECT_EQ(canvas.PixelAt(10, 28), shadow);
  EXPECT_EQ(canvas.PixelAt(11, 11), darkShadow);
  EXPECT_EQ(canvas.PixelAt(38, 28), light);
  EXPECT_EQ(canvas.PixelAt(12, 12), kWhite);  // the inside is left alone
  EXPECT_EQ(canvas.PixelAt(60, 10), shadow);
  EXPECT_EQ(canvas.PixelAt(61, 11), kWhite);  // the outer line has no inner line
  EXPECT_EQ(canvas.PixelAt(10, 120), shadow);
  EXPECT_EQ(canvas.PixelAt(39, 139), kWhite);
  EXPECT_EQ(canvas.PixelAt(39, 120), kWhite);
  EXPECT_EQ(canvas.PixelAt(40, 140), kBlack);
}

TEST(WxDrawingContext, JapaneseFacesAreTheInstalledIpaFontsAtTheirPixelHeight) {
  Canvas canvas;
  WxDrawingContext context(canvas.Dc());
  EXPECT_EQ(context.FontFor(Gothic(12)).GetFaceName(), "IPAGothic");
  EXPECT_EQ(context.FontFor(Mincho(33)).GetFaceName(), "IPAMincho");
  // The faces the installed fonts give: the tables' fonts and the forms' Mincho are the IPA
  // faces themselves, not a fallback that fontconfig found for the name.
  EXPECT_EQ(LoadedFamily(context.FontFor(g_fontGothic12)), "IPAGothic");
  EXPECT_EQ(LoadedFamily(context.FontFor(g_fontGothic12Underline)), "IPAGothic");
  EXPECT_EQ(LoadedFamily(context.FontFor(g_fontMincho33)), "IPAMincho");
  EXPECT_TRUE(context.FontFor(FontSpec{"ＭＳ ゴシック", 12, 400, true}).GetUnderlined());

  // Both faces are fixed-pitch: a fallback font would not give these widths.
  struct Case {
    FontSpec font;
    std::string text;
    int width;
  };
  const Case cases[] = {{Gothic(24), "ABCD", 48}, {Gothic(24), "大気", 48},
                        {Gothic(12), "(kg)", 24}, {Mincho(33), "排出量", 99}};
  for (const Case& c : cases) {
    context.SetFont(c.font);
    const platform::Size extent = context.GetTextExtent(c.text);
    EXPECT_NEAR(extent.width, c.width, 1) << c.text;
    EXPECT_NEAR(extent.height, c.font.height, 1) << c.text;
  }
}

TEST(WxDrawingContext, GothicAndMinchoDrawDifferentGlyphs) {
  auto draw = [](const FontSpec& font) {
    Canvas canvas(60, 40);
    {
      WxDrawingContext context(canvas.Dc());
      context.SetFont(font);
      context.TextOut(2, 2, "明朝");
    }
    return canvas.Image().Copy();
  };
  const wxImage gothic = draw(Gothic(24));
  const wxImage mincho = draw(Mincho(24));
  const std::size_t bytes = static_cast<std::size_t>(gothic.GetWidth()) * gothic.GetHeight() * 3;
  EXPECT_NE(std::string(reinterpret_cast<const char*>(gothic.GetData()), bytes),
            std::string(reinterpret_cast<const char*>(mincho.GetData()), bytes));
}

// Text is smoothed: unsmoothed, the small digits of the tables' IPA face break up (a 0 reads
// like a θ), on the screen and in a preview zoomed in. Shapes drawn after it stay pixel-exact.
TEST(WxDrawingContext, TextIsSmoothedWhileShapesStayPixelExact) {
  // Pixels of `area` that are neither the ground nor the black ink.
  const auto shades = [](Canvas& canvas, const Rect& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const Color pixel = canvas.PixelAt(x, y);
        if (pixel != kWhite && pixel != kBlack) ++count;
      }
    }
    return count;
  };
  const struct {
    const char* name;
    bool printer;
    double zoom;
  } cases[] = {{"screen", false, 1.0}, {"preview at high zoom", true, 3.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(400, 300);
    canvas.Dc().SetUserScale(c.zoom, c.zoom);
    {
      WxDrawingContext context(canvas.Dc(), c.printer);
      context.SetFont(Gothic(12));
      context.SetTextColor(kBlack);
      context.SetBackgroundMode(platform::BackgroundMode::Transparent);
      context.TextOut(2, 2, "1,000,890");
      context.SetPen(kBlack, 1);
      context.SetBrush(kBlack);
      context.MoveTo(2, 40);
      context.LineTo(90, 70);
      context.Ellipse({20, 72, 60, 95});
    }
    const int scale = static_cast<int>(c.zoom);
    EXPECT_GT(shades(canvas, {0, 0, 400, 20 * scale}), 0) << "the digits are drawn unsmoothed";
    EXPECT_EQ(shades(canvas, {0, 35 * scale, 400, 300}), 0) << "the shapes are smoothed";
  }
}

TEST(WxDrawingContext, TextOutPlacesTextByItsAlignmentFlags) {
  // "ABCD" without descenders, drawn at the reference point (150, 100).
  struct Case {
    unsigned align;
    int left, right;  // expected ink columns, within 3 pixels
    int top, bottom;  // expected ink rows, within 3 pixels
  };
  const Case cases[] = {
      {platform::ALIGN_LEFT | platform::ALIGN_TOP, 150, 198, 100, 124},
      {platform::ALIGN_RIGHT | platform::ALIGN_TOP, 102, 150, 100, 124},
      {platform::ALIGN_CENTER | platform::ALIGN_TOP, 126, 174, 100, 124},
      {platform::ALIGN_LEFT | platform::ALIGN_BOTTOM, 150, 198, 76, 100},
      {platform::ALIGN_LEFT | platform::ALIGN_BASELINE, 150, 198, 80, 100},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    {
      WxDrawingContext context(canvas.Dc());
      context.SetFont(Gothic(24));
      context.SetBackgroundMode(platform::BackgroundMode::Transparent);
      context.SetTextAlign(c.align);
      context.TextOut(150, 100, "ABCD");
    }
    const Rect ink = canvas.InkBounds();
    SCOPED_TRACE("align " + std::to_string(c.align));
    EXPECT_NEAR(ink.left, c.left, 3);
    EXPECT_NEAR(ink.right, c.right, 3);
    // Ink never crosses the reference point to the wrong side.
    if ((c.align & platform::ALIGN_CENTER) == platform::ALIGN_CENTER) {
      EXPECT_NEAR((ink.left + ink.right) / 2, 150, 2);
    } else if (c.align & platform::ALIGN_RIGHT) {
      EXPECT_LE(ink.right, 150);
    } else {
      EXPECT_GE(ink.left, 150);
    }
    if ((c.align & platform::ALIGN_BASELINE) == platform::ALIGN_BASELINE) {
      EXPECT_LE(ink.bottom, 100);  // capitals stand on the baseline
      EXPECT_GE(ink.bottom, 98);
    } else if (c.align & platform::ALIGN_BOTTOM) {
      EXPECT_LE(ink.bottom, 100);
      EXPECT_GE(ink.top, c.top - 3);
    } else {
      EXPECT_GE(ink.top, 100);
      EXPECT_LE(ink.bottom, c.bottom + 3);
    }
  }
}

TEST(WxDrawingContext, OpaqueTextStandsOnItsBackgroundColour) {
  for (const auto mode : {platform::BackgroundMode::Opaque, platform::BackgroundMode::Transparent}) {
    Canvas canvas;
    platform::Size extent;
    {
      WxDrawingContext context(canvas.Dc());
      context.SetFont(Gothic(12));
      context.SetBackgroundColor(0xCCFFFF);
      context.SetTextColor(0x0000FF);
      context.SetBackgroundMode(mode);
      context.SetTextAlign(platform::ALIGN_RIGHT);
      extent = context.GetTextExtent("排出量");
      context.TextOut(100, 20, "排出量");
    }
    const bool opaque = mode == platform::BackgroundMode::Opaque;
    // The corners of the text box are background, not ink.
    EXPECT_EQ(canvas.PixelAt(100 - extent.width, 20), opaque ? 0xCCFFFFu : kWhite);
    EXPECT_EQ(canvas.PixelAt(99, 20 + extent.height - 1), opaque ? 0xCCFFFFu : kWhite);
    EXPECT_EQ(canvas.PixelAt(100, 20), kWhite);
    const Rect ink = canvas.InkBounds();
    if (opaque) {
      EXPECT_EQ(ink, (Rect{100 - extent.width, 20, 100, 20 + extent.height}));
    }
  }
}

TEST(WxDrawingContext, DrawTextCentresOneLineInItsRectangle) {
  Canvas canvas;
  {
    WxDrawingContext context(canvas.Dc());
    context.SetFont(Gothic(12));
    context.SetBackgroundMode(platform::BackgroundMode::Transparent);
    context.DrawText({100, 50, 200, 90}, "OK", platform::FORMAT_CENTER | platform::FORMAT_VCENTER);
  }
  const Rect ink = canvas.InkBounds();
  EXPECT_NEAR((ink.left + ink.right) / 2, 150, 2);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 70, 3);
}

TEST(WxDrawingContext, RestoreStateSelectsTheSavedPenAgain) {
  Canvas canvas;
  {
    WxDrawingContext context(canvas.Dc());
    context.SetPen(0x0000FF, 1);
    context.SaveState();
    context.SetPen(0x00FF00, 1);
    context.RestoreState();
    context.MoveTo(0, 5);
    context.LineTo(10, 5);
  }
  EXPECT_EQ(canvas.PixelAt(3, 5), 0x0000FFu);
}

// A page drawn for the printer on a scaled screen device (a print preview at any zoom) takes
// the room the printed page gives its texts: a single-byte character half as wide as the font
// is high, not widened to whole screen pixels.
TEST(WxDrawingContext, APageForThePrinterMeasuresTextsAtEveryZoomAsPrinted) {
  const std::string reference = "E0110600000297-21";
  constexpr int kHeight = 24;
  const double printed = reference.size() * kHeight / 2.0;
  for (const double zoom : {0.2, 0.3, 0.36, 0.45, 0.55, 0.7, 1.0, 3.0}) {
    SCOPED_TRACE(zoom);
    Canvas canvas;
    canvas.Dc().SetUserScale(zoom, zoom);
    WxDrawingContext context(canvas.Dc(), true);
    context.SetFont(Gothic(kHeight));
    EXPECT_NEAR(context.GetTextExtent(reference).width, printed, printed * 0.03);
  }
}

TEST(WxDrawingContext, ReportsAPrinterWhenDrawingForOne) {
  Canvas canvas;
  EXPECT_FALSE(WxDrawingContext(canvas.Dc()).IsPrinter());
  EXPECT_TRUE(WxDrawingContext(canvas.Dc(), true).IsPrinter());
}

}  // namespace
