#include "resources/string_table.h"

#include <algorithm>
#include <iterator>

namespace {

struct StringEntry {
  int id;
  std::string_view text;
};

// Sorted by number.
constexpr StringEntry kStrings[] = {
    // Prompts of the main dialog bar's buttons: status-bar text, "\n", tool tip.
    {904, "ファイル取込みウィンドウを開きます\nファイル取込みウィンドウを開きます"},
    {905, "ファイル出力ウィンドウを開きます\nファイル出力ウィンドウを開きます"},
    {906, "検索・抽出条件入力ウィンドウを開きます\n検索・抽出条件入力ウィンドウを開きます"},
    {907, "印刷プレビューを開きます\n印刷プレビューを開きます"},
    {908, "集計を行います\n集計を行います"},
    {909, "年度比較を行います\n年度比較を行います"},
    {1172, "表示を切り換えます\n表示を切り換えます"},
    // Row list (one line per facility and substance): titles.
    {59500, " "},
    {59501, "整理番号"},
    {59502, "届出先大臣"},
    {59503, "提出先"},
    {59504, "事業者名称"},
    {59505, "法人番号"},
    {59506, "事業所名称"},
    {59507, "事業所所在地"},
    {59508, "主たる業種"},
    {59509, "第一種指定化学物質"},
    {59510, "大気への排出"},
    {59511, "公共用水域への排出"},
    {59512, "土壌への排出"},
    {59513, "埋立処分"},
    {59514, "下水道への移動"},
    {59515, "所外への移動"},
    // Row list: widths.
    {59530, "28"},
    {59531, "120"},
    {59532, "90"},
    {59533, "80"},
    {59534, "125"},
    {59535, "100"},
    {59536, "125"},
    {59537, "125"},
    {59538, "125"},
    {59539, "125"},
    {59540, "80"},
    {59541, "80"},
    {59542, "80"},
    {59543, "80"},
    {59544, "80"},
    {59545, "80"},
    // Row list: alignments; the six amounts are right-aligned.
    {59560, "0"},
    {59561, "0"},
    {59562, "0"},
    {59563, "0"},
    {59564, "0"},
    {59565, "0"},
    {59566, "0"},
    {59567, "0"},
    {59568, "0"},
    {59569, "0"},
    {59570, "1"},
    {59571, "1"},
    {59572, "1"},
    {59573, "1"},
    {59574, "1"},
    {59575, "1"},
    // Facility list (one line per facility): titles.
    {59600, " "},
    {59601, "整理番号"},
    {59602, "届出先大臣"},
    {59603, "提出先"},
    {59604, "事業者名称"},
    {59605, "法人番号"},
    {59606, "事業所名称"},
    {59607, "郵便番号"},
    {59608, "事業所所在地"},
    {59609, "届出物質数"},
    {59610, "従業員数"},
    {59611, "主たる業種"},
    // Facility list: widths.
    {59612, "28"},
    {59613, "120"},
    {59614, "90"},
    {59615, "80"},
    {59616, "125"},
    {59617, "100"},
    {59618, "125"},
    {59619, "60"},
    {59620, "125"},
    {59621, "80"},
    {59622, "60"},
    {59623, "80"},
    // Facility list: alignments; the two counts are right-aligned.
    {59624, "0"},
    {59625, "0"},
    {59626, "0"},
    {59627, "0"},
    {59628, "0"},
    {59629, "0"},
    {59630, "0"},
    {59631, "0"},
    {59632, "0"},
    {59633, "1"},
    {59634, "1"},
    {59635, "0"},
    // The main window's title.
    {60001, "VIZIぽるもん"},
    {61705, "コマンドの実行に失敗しました。"},
};

static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

}  // namespace

std::string_view LoadResourceString(int id) {
  const auto found = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const StringEntry& entry, int key) { return entry.id < key; });
  if (found == std::end(kStrings) || found->id != id) return {};
  return found->text;
}
