#pragma once
// The facility choice shared by both comparison set-ups: one prefecture (required), the
// facilities chosen in it through the facility picker, and the display of those facilities
// ("事業者名称 事業所名称" one a line, from the current page's facility list).
#include <string>
#include <vector>

class CSearchTypeMaster;
class CVelmoraData;

class HikakuPlantChoice {
 public:
  // `store` is the current page's; `prefectures` the condition's table.
  HikakuPlantChoice(const CVelmoraData* store, const CSearchTypeMaster& prefectures,
                    int prefIndex, std::vector<std::string> plants);

  int GetPrefIndex() const { return m_nPrefIndex; }
  const std::vector<std::string>& GetPlants() const { return m_arrPlants; }
  // The list the facility picker appends to; UpdateText afterwards.
  std::vector<std::string>& Plants() { return m_arrPlants; }
  const std::string& GetText() const { return m_strText; }

  // The display: one line per chosen facility found in the current page's facility list
  // under the prefecture, in the order chosen; facilities not found there are dropped, and
  // when none is left the list is emptied and the display reads "条件指定なし".
  void UpdateText();
  // The prefecture list moved to `prefIndex`. With chosen facilities the user is asked
  // "選択した事業所をクリアします。よろしいですか？": No keeps the prefecture they were
  // chosen under (returns false), Yes empties them.
  bool ChoosePrefecture(int prefIndex);
  // "選択": true when the current page has facilities in the prefecture; else says
  // "選択できる事業所はありません。".
  bool CanPick() const;
  // "クリア".
  void Clear();

 private:
  const CVelmoraData* m_pStore;
  const CSearchTypeMaster& m_prefectures;
  int m_nPrefIndex;
  std::vector<std::string> m_arrPlants;
  std::string m_strText;
};
