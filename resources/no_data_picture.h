#pragma once
// The picture the view shows while no data page exists (bitmap 192), drawn by the program.
// Toolkit-free.
#include "platform/drawing.h"

constexpr platform::Size kNoDataPictureSize{250, 172};

// Draws the picture into (0, 0) to kNoDataPictureSize.
void DrawNoDataPicture(platform::DrawingContext& dc);
