#pragma once
// Where an aggregation puts a listed row, looked up by code: the chosen area of a prefecture
// code, the chosen areas of a municipality code (its own and, for a ward, that of its city
// with wards), the chosen item of an industry code or a substance number. The tables are built
// once per run from the chosen areas and items and only read afterwards, so the rows can be
// placed on several threads at once. Short codes are packed into one integer key, so a lookup
// hashes no text.
//
// A code finds what the ordered scan of the chosen codes finds: the first equal code, unless a
// greater code comes before it (the chosen codes are in ascending order in a well-formed
// table).
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

class CSearchTypeMaster;

class CSyukeiCodeTables {
 public:
  struct Areas {
    int area = -1;
    int parentArea = -1;  // a ward's city with wards, at the municipality level
  };

  // `records` are the chosen records of `table`, the areas or items in their order.
  void BuildPrefectures(const CSearchTypeMaster& table, const std::vector<int>& records);
  void BuildMunicipalities(const CSearchTypeMaster& table, const std::vector<int>& records);
  void BuildIndustries(const CSearchTypeMaster& table, const std::vector<int>& records);
  void BuildSubstances(const CSearchTypeMaster& table, const std::vector<int>& records);

  // The areas of a facility's prefecture code, or of its prefecture code followed by its
  // municipality code; -1 where none is chosen.
  Areas FindAreas(std::string_view code) const;
  int IndustryItem(std::string_view code) const;
  int SubstanceItem(int number) const;

 private:
  // Texts of at most kPackedBytes bytes as one key (length and bytes); longer ones are
  // looked up by a scan of m_codes.
  static constexpr std::size_t kPackedBytes = 7;
  static std::uint64_t PackedKey(std::string_view code);
  // Keeps what the scan finds for every chosen code of field 0 of `table`.
  void BuildTexts(const CSearchTypeMaster& table, const std::vector<int>& records);
  int FindText(std::string_view code) const;

  std::unordered_map<std::uint64_t, int> m_textItems;  // packed code -> area or item
  std::vector<std::string_view> m_codes;  // every chosen code, in order
  bool m_bMunicipalities = false;
  std::unordered_map<std::uint64_t, Areas> m_municipalityAreas;
  std::vector<int> m_substanceItemsByNumber;      // small numbers
  std::unordered_map<int, int> m_substanceItems;  // the others
};
