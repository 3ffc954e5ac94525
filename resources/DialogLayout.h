#pragma once
// A dialog of the program as its layout gives it: caption, font and size, and every control
// with its id, kind, text and rectangle, all in dialog units of the dialog's font. The
// windows place their controls from these tables, so each dialog is one window drawn from
// data. Toolkit-free.
#include <span>
#include <string_view>

enum class ControlKind {
  RoundButton,    // the program's rounded push button
  PushButton,     // the desktop's plain push button
  IconButton,     // the program's square push button showing an icon
  Edit,           // single-line edit field
  FilteredEdit,   // single-line edit field taking only its allowed characters
  Display,        // read-only multi-line edit showing a condition
  Label,          // static text
  GroupBox,
  CheckListBox,   // list of lines with tick boxes
  DropDownList,   // combo box to choose one line
  Link,           // link label opening a document of "csvfiles"
  RadioButton,    // one choice of a group; CONTROL_GROUP marks the first of each group
  CheckBox,
  EtchedLine,     // horizontal separating line
};

// Style bits of a control.
enum : unsigned {
  CONTROL_HIDDEN = 1u,         // created hidden
  CONTROL_RIGHT_ALIGNED = 2u,  // text aligned to the right
  CONTROL_DEFAULT = 4u,        // the dialog's default button
  CONTROL_READ_ONLY = 8u,      // an edit field the user cannot type into
  CONTROL_GROUP = 16u,         // a radio button that starts a new group
};

struct ControlLayout {
  int id;  // the program's control id; -1 for a control nobody refers to
  ControlKind kind;
  std::string_view text;  // cp932
  int x;
  int y;
  int width;
  int height;
  unsigned style = 0;
};

struct DialogLayout {
  int id;                      // the program's dialog number
  std::string_view caption;    // cp932
  std::string_view fontFace;   // cp932
  int fontPoints;
  int width;                   // client area
  int height;
  std::span<const ControlLayout> controls;
};
