#pragma once
// The footer that the import, export, search, set-up and output dialogs paint along the
// bottom of their client area: the program's emblem at the left edge and a double rule with a
// grey line under it. Toolkit-free: the dialogs paint it on their platform::DrawingContext.
#include "platform/drawing.h"

// The emblem (the program's bitmap 152), drawn unscaled.
inline constexpr platform::Size kEmblemSize{79, 29};
// How far above the bottom of the client area the emblem's top stands.
inline constexpr int kEmblemTopAboveBottom = 38;

// The footer of a client area of `client` size: the emblem with its top 38 pixels above the
// bottom, two rules in 0xAB8E01 8 and 7 pixels above the bottom from x 5 to the width minus 5,
// and a rule in 0xA0A0A0 6 pixels above the bottom from x 6 to the width minus 4.
void DrawDialogFooter(platform::DrawingContext& dc, platform::Size client);

// The emblem with its top-left corner at `topLeft`.
void DrawEmblem(platform::DrawingContext& dc, platform::Point topLeft);
