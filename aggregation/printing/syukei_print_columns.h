#pragma once
// Where the printed columns of an aggregation table stand on the landscape page, from the
// ten output-column flags the result window hands the print (SyukeiColumn order). The label
// column runs from x 40 to 520, the 届出数 column (when printed) from 520 to 670, and each
// printed amount column takes the next 230 units. Toolkit-free.
#include <array>
#include <vector>

struct SyukeiPrintColumn {
  int column = 0;  // SyukeiColumn 1 to 9
  int x0 = 0;      // the column spans x0 + 40 to x0 + 270
  int Left() const { return x0 + 40; }
  int Right() const { return x0 + 270; }
  int Centre() const { return x0 + 155; }
  int ValueRight() const { return x0 + 264; }  // values stand right-aligned here
};

struct SyukeiPrintColumns {
  bool notice = false;  // 届出数 printed
  int amountsLeft = 520;  // where the amount columns begin (670 after 届出数)
  std::vector<SyukeiPrintColumn> amounts;  // the printed amount columns in order
  int releaseCount = 0;   // printed columns of 大気 to 排出量合計
  int transferCount = 0;  // printed columns of 下水道 to 移動量合計
  int right = 520;        // the table's right edge

  // The right end of the release and of the transfer group captions.
  int ReleaseGroupRight() const { return amountsLeft + 230 * releaseCount; }
  int TransferGroupRight() const { return amountsLeft + 230 * (releaseCount + transferCount); }
};

SyukeiPrintColumns LayoutSyukeiPrintColumns(const std::array<int, 10>& flags);
