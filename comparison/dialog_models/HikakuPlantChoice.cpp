/*
 * Holds a prefecture index and the chosen reference numbers for either set-up. Whenever the choice
 * changes, it rebuilds the display from the current page's facilities in that prefecture. The
 * constructor, ChoosePrefecture and Clear all end in UpdateText, which also empties the list when
 * nothing in it matches.
 */
#include "comparison/dialog_models/HikakuPlantChoice.h"

#include <unordered_map>

#include "datastore/dialog_models/CSearchPlantModel.h"
#include "platform/message_service.h"

namespace {

constexpr const char* kCaption = "VIZI ぽるもん";
constexpr const char* kNoCondition = "条件指定なし";

}  // namespace

HikakuPlantChoice::HikakuPlantChoice(const CVelmoraData* store,
                                     const CSearchTypeMaster& prefectures, int prefIndex,
                                     std::vector<std::string> plants)
    : m_pStore(store),
      m_prefectures(prefectures),
      m_nPrefIndex(prefIndex),
      m_arrPlants(std::move(plants)) {
  UpdateText();
}

void HikakuPlantChoice::UpdateText() {
  m_strText.clear();
  if (!m_arrPlants.empty()) {
    const auto facilities =
        CSearchPlantModel::FacilitiesInPrefecture(m_pStore, m_prefectures, m_nPrefIndex);
    // The first facility of the list with each reference number names it.
    std::unordered_map<std::string, const std::string*> names;
    // emplace keeps the first entry for a repeated reference number. The stored pointers point
    // into facilities and are used only while it lives.
    for (const auto& facility : facilities) names.emplace(facility.refNo, &facility.text);
    for (const std::string& refNo : m_arrPlants) {
      const auto found = names.find(refNo);
      if (found == names.end()) continue;
      if (!m_strText.empty()) m_strText += "\r\n";
      m_strText += *found->second;
    }
  }
  // A list with no match at all is emptied. A partly matched list keeps its unmatched numbers,
  // though they are not shown.
  if (m_strText.empty()) {
    m_strText = kNoCondition;
    m_arrPlants.clear();
  }
}

bool HikakuPlantChoice::ChoosePrefecture(int prefIndex) {
  // Choosing the same prefecture counts as accepted. Declining the question returns before the
  // index changes, so the prefecture and facilities stay as they were.
  if (prefIndex == m_nPrefIndex) return true;
  if (!m_arrPlants.empty()) {
    const platform::MessageResult answer = platform::Messages().Show(
        "VIZI ぽるもん 確認", "選択した事業所をクリアします。よろしいですか？",
        platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    if (answer != platform::MessageResult::Yes) return false;
    m_arrPlants.clear();
  }
  m_nPrefIndex = prefIndex;
  UpdateText();
  return true;
}

bool HikakuPlantChoice::CanPick() const {
  // Counts the facilities afresh on each call, from the current page's store and the prefecture
  // held now.
  if (CSearchPlantModel::CountFacilitiesInPrefecture(m_pStore, m_prefectures, m_nPrefIndex) > 0) {
    return true;
  }
  platform::Messages().Show(kCaption, "選択できる事業所はありません。",
                            platform::MessageIcon::Information, platform::MessageButtons::Ok);
  return false;
}

void HikakuPlantChoice::Clear() {
  m_arrPlants.clear();
  UpdateText();
}
