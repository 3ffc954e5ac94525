/*
 * Checks the bit mask behind the dialog bar's main buttons: each button id owns one bit,
 * SetButtonEnable sets or clears only that bit, GetEnableMask returns the whole mask and
 * IsButtonEnabled tests it. The view-select button also counts as enabled for a bit above its own,
 * such as 0x100, and ids outside the button list leave the mask as it was.
 */
#include "shell/app/DialogbarMainButtons.h"

#include <gtest/gtest.h>

#include "shell/app/control_ids.h"

namespace {

TEST(DialogbarMainButtonsTest, EachButtonHasItsOwnBit) {
  struct Case {
    int id;
    int bit;
  };
  const Case cases[] = {
      {IDC_BAR_PREVIEW, 0x1}, {IDC_BAR_SEARCH, 0x4}, {IDC_BAR_EXPORT, 0x8},
      {IDC_BAR_IMPORT, 0x10}, {IDC_BAR_SYUKEI, 0x20}, {IDC_BAR_HIKAKU, 0x40},
      {IDC_BAR_VIEW_SELECT, 0x80},
  };
  // Each bit is checked both ways; for example, clearing IDC_BAR_SEARCH from 0xFF leaves 0xFB, and
  // setting it on 0 gives exactly 0x4.
  for (const Case& test : cases) {
    DialogbarMainButtons buttons;
    buttons.SetEnableMask(0xFF);
    buttons.SetButtonEnable(test.id, false);
    EXPECT_EQ(buttons.GetEnableMask(), 0xFF & ~test.bit) << test.id;
    buttons.SetEnableMask(0);
    buttons.SetButtonEnable(test.id, true);
    EXPECT_EQ(buttons.GetEnableMask(), test.bit) << test.id;
    // Only the one button that was set reads enabled, which shows that no two listed ids share a
    // bit.
    for (const int other : DialogbarMainButtons::kButtonIds) {
      EXPECT_EQ(buttons.IsButtonEnabled(other), other == test.id) << test.id << " " << other;
    }
  }
}

TEST(DialogbarMainButtonsTest, ViewSelectFollowsEveryBitFromItsOwnUp) {
  DialogbarMainButtons buttons;
  buttons.SetEnableMask(0x7F);
  EXPECT_FALSE(buttons.IsButtonEnabled(IDC_BAR_VIEW_SELECT));
  buttons.SetEnableMask(0x100);
  EXPECT_TRUE(buttons.IsButtonEnabled(IDC_BAR_VIEW_SELECT));
  EXPECT_FALSE(buttons.IsButtonEnabled(IDC_BAR_IMPORT));
}

TEST(DialogbarMainButtonsTest, OtherIdsChangeNothing) {
  DialogbarMainButtons buttons;
  // Bit 0x2 belongs to none of the listed buttons, so the mask must come back unchanged.
  buttons.SetEnableMask(0x2);
  buttons.SetButtonEnable(IDC_BAR_UNIT_NOTE, true);
  buttons.SetButtonEnable(1, false);
  EXPECT_EQ(buttons.GetEnableMask(), 0x2);
  EXPECT_FALSE(buttons.IsButtonEnabled(IDC_BAR_UNIT_NOTE));
}

}  // namespace
