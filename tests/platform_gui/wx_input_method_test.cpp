/*
 * Checks DisableInputMethod on a GTK text field by reading the field's GTK "im-module" property.
 * The disabled field must use the simple context, and an untouched field must not.
 */
#include "platform/wx_input_method.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <string>

#include "tests/gui_test_environment.h"

namespace {

std::string InputModuleOf(wxTextCtrl& field) {
  gchar* module = nullptr;
  // g_object_get hands back a newly allocated copy, or null when no module is set. It is freed
  // after copying, and null becomes "".
  g_object_get(G_OBJECT(field.GetHandle()), "im-module", &module, nullptr);
  std::string name = module != nullptr ? module : "";
  g_free(module);
  return name;
}

TEST(WxInputMethod, ASingleByteFieldComposesNothing) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "input method");
  auto* plain = new wxTextCtrl(frame, wxID_ANY);
  auto* codes = new wxTextCtrl(frame, wxID_ANY);
  platform::DisableInputMethod(*codes);
  EXPECT_EQ(InputModuleOf(*codes), "gtk-im-context-simple");
  // The untouched field shows that the simple context is not the default, so the check above it is
  // not trivially met.
  EXPECT_NE(InputModuleOf(*plain), "gtk-im-context-simple");
  // Destroying the frame also takes down both child fields.
  frame->Destroy();
}

}  // namespace
