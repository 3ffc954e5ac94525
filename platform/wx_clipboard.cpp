#include "platform/wx_clipboard.h"

#include <wx/clipbrd.h>
#include <wx/image.h>

namespace platform {

bool PutBitmapOnClipboard(const wxBitmap& bitmap) {
  // GTK hands bitmaps to other programs as PNG images.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
    wxImage::AddHandler(new wxPNGHandler);
  }
  wxClipboardLocker locker;
  if (!locker) return false;
  return wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
}

}  // namespace platform
