/*
 * Converts a wx font into the platform::FontSpec that the drawing context asks for, copying its
 * face, pixel height, numeric weight and underline.
 */
#include "shell/controls/control_font.h"

#include "platform/wx_text.h"

platform::FontSpec FontSpecOf(const wxFont& font) {
  platform::FontSpec result;
  result.face = platform::FromWx(font.GetFaceName());
  result.height = font.GetPixelSize().GetHeight();
  result.weight = font.GetNumericWeight();
  result.underline = font.GetUnderlined();
  return result;
}
