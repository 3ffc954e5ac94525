#pragma once
// The owner-drawn push button of every dialog and bar of the program: a rounded face with a
// bevelled, focused or pressed frame and one caption line in its own colours. It behaves as
// every owner-drawn button does (COwnerDrawnButton); the drawing is RoundButtonPainter's.
#include <string_view>

#include "platform/drawing.h"
#include "shell/controls/COwnerDrawnButton.h"
#include "shell/controls/RoundButtonPainter.h"

class CVisualButtonRectCornerRound : public COwnerDrawnButton {
 public:
  CVisualButtonRectCornerRound() = default;
  CVisualButtonRectCornerRound(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& position = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize);
  bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // Rounded corners of radius `radius` (limited to what the button's height allows).
  void SetCornerRadius(int radius);
  // The caption becomes one line (cp932) at `offset` from the button's top-left corner.
  void SetTextAt(std::string_view text, platform::Point offset);
  // The caption colour (the dialogs use 0x8B7301).
  void SetTextColor(platform::Color color);
  // The look of the buttons of the dialogs and result-window panels: corner radius 20 and
  // caption colour 0x8B7301.
  void UseDialogLook();

  // The label becomes the caption, one centred line; its mnemonic is underlined while the
  // window shows mnemonics.
  void SetLabel(const wxString& label) override;

  const RoundButtonPainter& Painter() const { return painter_; }

 protected:
  wxSize DoGetBestClientSize() const override;
  void DrawButton(platform::DrawingContext& dc, platform::Size client) override;
  void ClientSizeChanged(platform::Size client) override;

 private:
  RoundButtonPainter painter_;
};
