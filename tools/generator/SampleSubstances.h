#pragma once
// The designated substances of the sample data in the three numbering eras (before 2010,
// 2010 to 2022, from 2023): one pool of substances, each era's list of them in record order
// with dioxins at the record the program expects (178, 242, 166), the correspondence
// records between neighbouring eras ("relation.csv", "Relation2.csv") and their comments.
// Fixed for every seed, like the places.
#include <array>
#include <string>
#include <vector>

struct SampleSubstance {
  std::string name;
  std::string registry;  // a registry-number-like text, empty for classes of compounds
  std::array<int, 3> record = {-1, -1, -1};  // position in each era's list, -1 when absent
};

// One line of a correspondence table: (newer-list number, older-list number, status,
// comment number); a number is empty when the substance has no counterpart.
struct SampleRelation {
  std::string newer;
  std::string older;
  int status = 0;
  int comment = 0;
};

class SampleSubstances {
 public:
  static constexpr int kEraBefore2010 = 0;
  static constexpr int kEra2010 = 1;
  static constexpr int kEra2023 = 2;

  static const SampleSubstances& Get();
  static int EraOf(int year);
  // Record of dioxins in each era's list.
  static int DioxinRecord(int era);

  const std::vector<SampleSubstance>& All() const { return substances_; }
  // Substances of an era's list, in record order.
  const std::vector<int>& List(int era) const { return lists_[era]; }
  // The substance number of a substance in an era ("1" ...), empty when not listed.
  std::string Number(int substance, int era) const;
  int Dioxins() const { return dioxins_; }
  // Listed in every era.
  int Toluene() const { return toluene_; }
  // How often facilities handle each substance.
  const std::vector<int>& Weights() const { return weights_; }

  // Correspondence of the lists before 2010 and of 2010 (step 0), of 2010 and 2023 (step 1).
  const std::vector<SampleRelation>& Relations(int step) const { return relations_[step]; }
  // Comment texts; comment number n is entry n - 1.
  const std::vector<std::string>& Comments() const { return comments_; }

  // Substances typical of some kinds of site.
  const std::vector<int>& FuelSet() const { return fuel_; }
  const std::vector<int>& MetalSet() const { return metals_; }
  const std::vector<int>& WaterTreatmentSet() const { return waterTreatment_; }

 private:
  SampleSubstances();
  int Add(std::string name, int weight);
  void BuildRelations(int step);

  std::vector<SampleSubstance> substances_;
  std::array<std::vector<int>, 3> lists_;
  std::vector<int> weights_;
  std::array<std::vector<SampleRelation>, 2> relations_;
  std::vector<std::string> comments_;
  std::vector<int> fuel_;
  std::vector<int> metals_;
  std::vector<int> waterTreatment_;
  int dioxins_ = -1;
  int toluene_ = -1;
};
