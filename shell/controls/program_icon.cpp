/*
 * Renders an icon number into a bitmap of kProgramIconSize and makes a wxIcon of it, or an empty
 * icon when DrawProgramIcon reports that it drew nothing.
 */
#include "shell/controls/program_icon.h"

#include "platform/wx_drawn_bitmap.h"
#include "resources/program_icons.h"

wxIcon ProgramIcon(int icon) {
  bool drawn = false;
  const wxBitmap bitmap = platform::DrawnBitmap(
      kProgramIconSize, [icon, &drawn](platform::DrawingContext& dc) { drawn = DrawProgramIcon(icon, dc); });
  wxIcon result;
  if (drawn) {
    result.CopyFromBitmap(bitmap);
  }
  return result;
}
