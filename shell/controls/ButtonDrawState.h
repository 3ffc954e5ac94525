#pragma once
// The state and the desktop's colours an owner-drawn push button is drawn in. Toolkit-free.
#include "platform/drawing.h"

struct ButtonDrawState {
  bool enabled = true;
  bool focused = false;
  bool pressed = false;
  bool mnemonicShown = false;  // its window shows mnemonics (the desktop does while Alt is held)
};

// The desktop's colours the owner-drawn buttons are drawn in.
struct RoundButtonColors {
  platform::Color face = 0xF0F0F0;          // button face
  platform::Color back = 0xF0F0F0;          // behind the rounded shapes: the parent's background
  platform::Color text = 0x000000;          // button text
  platform::Color textDisabled = 0x6D6D6D;  // grey text
  platform::Color highlight = 0xFFFFFF;     // button highlight
  platform::Color darkShadow = 0x696969;    // 3-D dark shadow
  platform::Color shadow = 0xA0A0A0;        // button shadow
};
