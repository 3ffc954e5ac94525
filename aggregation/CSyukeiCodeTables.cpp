#include "aggregation/CSyukeiCodeTables.h"

#include <string>

#include "datastore/masters/CSearchTypeMaster.h"
#include "platform/numbers.h"

namespace {

// Substance numbers below this are looked up in a table indexed by the number.
constexpr int kDirectSubstanceNumbers = 4096;

// Calls keep(code, index) for every code the ordered scan finds, at the index where it finds
// it: the first of equal codes that no greater code comes before.
template <class Code, class Keep>
void ForEachFoundCode(const std::vector<Code>& codes, Keep keep) {
  const Code* greatest = nullptr;
  for (std::size_t index = 0; index < codes.size(); ++index) {
    if (greatest == nullptr || *greatest < codes[index]) {
      keep(codes[index], static_cast<int>(index));
      greatest = &codes[index];
    }
  }
}

}  // namespace

std::uint64_t CSyukeiCodeTables::PackedKey(std::string_view code) {
  std::uint64_t key = 0;
  for (const char byte : code) {
    key = key << 8 | static_cast<unsigned char>(byte);
  }
  return key | static_cast<std::uint64_t>(code.size()) << 56;
}

void CSyukeiCodeTables::BuildTexts(const CSearchTypeMaster& table,
                                   const std::vector<int>& records) {
  m_codes.clear();
  for (const int record : records) {
    m_codes.push_back(table.CellView(0, record));
  }
  ForEachFoundCode(m_codes, [this](std::string_view code, int index) {
    if (code.size() <= kPackedBytes) {
      m_textItems.emplace(PackedKey(code), index);
    }
  });
}

int CSyukeiCodeTables::FindText(std::string_view code) const {
  if (code.size() <= kPackedBytes) {
    const auto found = m_textItems.find(PackedKey(code));
    return found != m_textItems.end() ? found->second : -1;
  }
  for (std::size_t index = 0; index < m_codes.size(); ++index) {
    if (m_codes[index] == code) {
      return static_cast<int>(index);
    }
    if (code < m_codes[index]) {
      return -1;
    }
  }
  return -1;
}

void CSyukeiCodeTables::BuildPrefectures(const CSearchTypeMaster& table,
                                         const std::vector<int>& records) {
  BuildTexts(table, records);
}

void CSyukeiCodeTables::BuildIndustries(const CSearchTypeMaster& table,
                                        const std::vector<int>& records) {
  BuildTexts(table, records);
}

void CSyukeiCodeTables::BuildMunicipalities(const CSearchTypeMaster& table,
                                            const std::vector<int>& records) {
  m_bMunicipalities = true;
  // Chosen municipalities by code, chosen cities with wards by name; a later record of the
  // same code or name takes the place of an earlier one.
  std::unordered_map<std::string_view, int> ownAreas;
  std::unordered_map<std::string_view, int> parentAreas;
  std::string parent;
  for (std::size_t area = 0; area < records.size(); ++area) {
    const int record = records[area];
    parent.clear();
    table.GetParentCity(record, parent);
    if (parent == "1") {
      parentAreas[table.CellView(1, record)] = static_cast<int>(area);
    } else {
      ownAreas[table.CellView(0, record)] = static_cast<int>(area);
    }
  }
  // What every code of the table finds; a facility's code outside the table finds no area.
  for (int record = 0; record < table.m_nRecords; ++record) {
    const std::string_view code = table.CellView(0, record);
    if (code.size() > kPackedBytes || m_municipalityAreas.count(PackedKey(code)) != 0) {
      continue;
    }
    Areas found;
    const auto own = ownAreas.find(code);
    if (own != ownAreas.end()) {
      found.area = own->second;
    }
    // A ward counts also in its city with wards, found by the city's name.
    const int first = table.Find(0, code);
    parent.clear();
    if (first >= 0 && table.GetParentCity(first, parent) && parent != "1" && parent != "0") {
      const auto city = parentAreas.find(parent);
      if (city != parentAreas.end()) {
        found.parentArea = city->second;
      }
    }
    m_municipalityAreas.emplace(PackedKey(code), found);
  }
}

void CSyukeiCodeTables::BuildSubstances(const CSearchTypeMaster& table,
                                        const std::vector<int>& records) {
  std::vector<int> numbers;
  for (const int record : records) {
    numbers.push_back(platform::AtoI(table.CellView(0, record)));
  }
  m_substanceItemsByNumber.assign(kDirectSubstanceNumbers, -1);
  ForEachFoundCode(numbers, [this](int number, int index) {
    if (number >= 0 && number < kDirectSubstanceNumbers) {
      m_substanceItemsByNumber[static_cast<std::size_t>(number)] = index;
    } else {
      m_substanceItems.emplace(number, index);
    }
  });
}

CSyukeiCodeTables::Areas CSyukeiCodeTables::FindAreas(std::string_view code) const {
  if (!m_bMunicipalities) {
    return Areas{FindText(code), -1};
  }
  const auto found =
      code.size() <= kPackedBytes ? m_municipalityAreas.find(PackedKey(code)) : m_municipalityAreas.end();
  return found != m_municipalityAreas.end() ? found->second : Areas();
}

int CSyukeiCodeTables::IndustryItem(std::string_view code) const { return FindText(code); }

int CSyukeiCodeTables::SubstanceItem(int number) const {
  if (number >= 0 && number < kDirectSubstanceNumbers) {
    return m_substanceItemsByNumber[static_cast<std::size_t>(number)];
  }
  const auto found = m_substanceItems.find(number);
  return found != m_substanceItems.end() ? found->second : -1;
}
