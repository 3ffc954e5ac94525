#pragma once
// The program draws its controls through platform::DrawingContext, which asks for fonts as
// platform::FontSpec; this gives the one a control's wx font stands for.
#include <wx/font.h>

#include "platform/drawing.h"

// Face, pixel height, weight and underline of `font`.
platform::FontSpec FontSpecOf(const wxFont& font);
