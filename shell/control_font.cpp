/*
 * Turns a wxFont into the toolkit-free FontSpec: face name, height in pixels, numeric weight,
 * underline.
 */
#include "shell/control_font.h"

#include "platform/wx_text.h"

platform::FontSpec FontSpecOf(const wxFont& font) {
  platform::FontSpec spec;
  spec.face = platform::FromWx(font.GetFaceName());
  spec.height = font.GetPixelSize().GetHeight();
  spec.weight = font.GetNumericWeight();
  spec.underline = font.GetUnderlined();
  return spec;
}
