#pragma once
// Which buttons of the main dialog bar are enabled: one bit per button, all clear until the
// main frame first sets its command mask and tells the bar button by button. Toolkit-free;
// the bar window (CDlgbarMain) enables its buttons from it.
#include <array>

class DialogbarMainButtons {
 public:
  // The seven buttons: ファイル取込, ファイル出力, 検索・抽出, 印刷ﾌﾟﾚﾋﾞｭｰ, 排出量集計, 比較, 表示切替.
  static const std::array<int, 7> kButtonIds;

  // Sets or clears the bit of `buttonId`; other ids change nothing.
  void SetButtonEnable(int buttonId, bool enable);
  // Replaces all bits at once.
  void SetEnableMask(int mask) { m_nButtonEnable = mask; }
  int GetEnableMask() const { return m_nButtonEnable; }
  // 表示切替 counts as enabled while any bit from its own up is set.
  bool IsButtonEnabled(int buttonId) const;

 private:
  // 907 bit 0, 906 bit 2, 905 bit 3, 904 bit 4, 908 bit 5, 909 bit 6, 1172 bit 7.
  static int BitOf(int buttonId);

  int m_nButtonEnable = 0;
};
