/*
 * Writes the master files for a span of years into one folder: code tables published in certain
 * years, tables written once, and the facility register. Write checks the span, creates the folder
 * and runs the three writers in that order. Each writer appends every path it finishes to the list
 * that Write returns. The register covers the first registerFacilities_ facility numbers. For each
 * year a facility notifies in, it holds the reference prefix that SampleFacility derives from the
 * same seed.
 */
#include "tools/generator/SampleMasters.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/paths.h"
#include "tools/generator/SampleCsvLine.h"
#include "tools/generator/SampleFacility.h"
#include "tools/generator/SampleIndustries.h"
#include "tools/generator/SamplePlaces.h"
#include "tools/generator/SampleSubstances.h"
#include "tools/generator/SampleTextFile.h"

namespace {

// When a per-year table is published: in the first year of the span and then every
// `stride` years from `phase`; the substance table also whenever a numbering era begins.
struct TableSchedule {
  const char* stem;
  // stride is the period in years and phase the offset, both counted from the span's first year.
  int stride;
  int phase;
};

// With a span starting in 2001, submit appears in 2001, 2004 and 2007, notice in 2001, 2003, 2007
// and 2011, and city in 2001, 2002, 2004 and 2006.
constexpr TableSchedule kSchedules[] = {
    {"submit", 3, 0}, {"notice", 4, 2}, {"chem", 5, 3},
    {"industry", 6, 4}, {"pref", 7, 5}, {"city", 2, 1},
};

// Every table is published in the span's first year. The substance table is also written in any
// year whose EraOf differs from the previous year's, because its numbering follows the era.
bool IsPublished(const TableSchedule& table, int year, int from) {
  if (year == from || (year - from) % table.stride == table.phase) {
    return true;
  }
  const bool substances = std::string(table.stem) == "chem";
  return substances && SampleSubstances::EraOf(year) != SampleSubstances::EraOf(year - 1);
}

// WriteFixedTables assigns codes by position from 01, so reordering this list renumbers the
// methods.
const char* const kDisposalMethods[] = {"脱水・乾燥", "焼却・溶融", "油水分離", "中和",
                                        "破砕・圧縮", "最終処分", "その他"};

// Numbered 01 to 18 in this order by WriteFixedTables.
const char* const kWasteKinds[] = {
    "燃え殻", "汚泥", "廃油", "廃酸", "廃アルカリ", "廃プラスチック類", "紙くず", "木くず",
    "繊維くず", "動植物性残さ", "動物系固形不要物", "ゴムくず", "金属くず",
    "ガラスくず・コンクリートくず・陶磁器くず", "鉱さい", "がれき類", "ばいじん", "その他"};

// The buffer fits any int, so values above 99 print in full.
std::string TwoDigits(int value) {
  char text[12];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// The path joins the returned list only after fill and Close have both run.
void WriteTable(const std::filesystem::path& path, std::vector<std::filesystem::path>& written,
                const std::function<void(SampleTextFile&)>& fill) {
  SampleTextFile file(path);
  fill(file);
  file.Close();
  written.push_back(path);
}

// Any stem other than the first five writes the municipality table, which is how city is served.
void WriteYearTable(const std::string& stem, int year, SampleTextFile& file) {
  if (stem == "submit") {
    // The submission offices are the prefectural governors, one line per prefecture.
    for (const SamplePrefecture& prefecture : SamplePlaces::Get().Prefectures()) {
      file.Write(SampleCsvLine().Add(prefecture.code).Add(prefecture.name + "知事"));
    }
  } else if (stem == "notice") {
    const auto& ministers = SampleIndustries::Ministers();
    for (std::size_t i = 0; i < ministers.size(); ++i) {
      file.Write(SampleCsvLine().Add(TwoDigits(static_cast<int>(i) + 1)).Add(ministers[i]));
    }
  } else if (stem == "chem") {
    const SampleSubstances& substances = SampleSubstances::Get();
    // Each substance is listed under the number it carries in that year's era.
    const int era = SampleSubstances::EraOf(year);
    for (int substance : substances.List(era)) {
      const SampleSubstance& entry = substances.All()[static_cast<std::size_t>(substance)];
      file.Write(SampleCsvLine()
                     .Add(substances.Number(substance, era))
                     .Add(entry.name)
                     .Add(entry.registry));
    }
  } else if (stem == "industry") {
    for (const SampleIndustry& industry : SampleIndustries::All()) {
      file.Write(SampleCsvLine().Add(industry.code).Add(industry.name));
    }
  } else if (stem == "pref") {
    for (const SamplePrefecture& prefecture : SamplePlaces::Get().Prefectures()) {
      file.Write(SampleCsvLine().Add(prefecture.code).Add(prefecture.name));
    }
  } else {
    for (const SampleMunicipality& municipality : SamplePlaces::Get().Municipalities()) {
      file.Write(SampleCsvLine().Add(municipality.code).Add(municipality.name));
    }
  }
}

}  // namespace

SampleMasters::SampleMasters(std::uint64_t seed, int registerFacilities)
    : seed_(seed), registerFacilities_(registerFacilities) {}

std::vector<std::filesystem::path> SampleMasters::Write(const std::filesystem::path& folder,
                                                        int from, int to) const {
  // A one-year span is allowed. With from at least 2001, every register field index year - 2000
  // that gets filled is at least 1.
  if (from < 2001 || to < from) {
    throw std::runtime_error("the years must run from 2001 or later, --from not after --to");
  }
  std::filesystem::create_directories(folder);
  std::vector<std::filesystem::path> written;
  // In the returned list the per-year tables come first, then the fixed ones, then the register.
  WritePerYearTables(folder, from, to, written);
  WriteFixedTables(folder, written);
  WriteRegister(folder, from, to, written);
  return written;
}

void SampleMasters::WritePerYearTables(const std::filesystem::path& folder, int from, int to,
                                       std::vector<std::filesystem::path>& written) const {
  for (const TableSchedule& table : kSchedules) {
    for (int year = from; year <= to; ++year) {
      if (!IsPublished(table, year, from)) {
        continue;
      }
      const std::string name = std::string(table.stem) + "_" + std::to_string(year) + ".csv";
      WriteTable(folder / name, written,
                 [&](SampleTextFile& file) { WriteYearTable(table.stem, year, file); });
    }
  }
}

void SampleMasters::WriteFixedTables(const std::filesystem::path& folder,
                                     std::vector<std::filesystem::path>& written) const {
  WriteTable(folder / "disposal.csv", written, [](SampleTextFile& file) {
    int code = 1;
    for (const char* method : kDisposalMethods) {
      file.Write(SampleCsvLine().Add(TwoDigits(code++)).Add(method));
    }
  });
  WriteTable(folder / "waste.csv", written, [](SampleTextFile& file) {
    int code = 1;
    for (const char* kind : kWasteKinds) {
      file.Write(SampleCsvLine().Add(TwoDigits(code++)).Add(kind));
    }
  });
  const SampleSubstances& substances = SampleSubstances::Get();
  // Step 0 writes relation.csv and step 1 writes Relation2.csv, each from its own relation set.
  const char* const relationNames[] = {"relation.csv", "Relation2.csv"};
  for (int step = 0; step < 2; ++step) {
    WriteTable(folder / relationNames[step], written, [&](SampleTextFile& file) {
      for (const SampleRelation& relation : substances.Relations(step)) {
        file.Write(SampleCsvLine()
                       .Add(relation.newer)
                       .Add(relation.older)
                       .Add(relation.status)
                       .Add(relation.comment));
      }
    });
  }
  WriteTable(folder / "comment.csv", written, [&](SampleTextFile& file) {
    // Comment numbers start at 1 and follow the order of Comments().
    int number = 1;
    for (const std::string& comment : substances.Comments()) {
      file.Write(SampleCsvLine().Add(number++).Add(comment));
    }
  });
}

// Counts the facilities that notify in at least one year of the span, stopping at the first such
// year. The result equals the number of lines WriteRegister writes.
int SampleMasters::RegisterCount(int from, int to) const {
  int count = 0;
  for (int number = 0; number < registerFacilities_; ++number) {
    for (int year = from; year <= to; ++year) {
      if (SampleFacility::NotifiesIn(seed_, static_cast<std::uint64_t>(number), year)) {
        ++count;
        break;
      }
    }
  }
  return count;
}

void SampleMasters::WriteRegister(const std::filesystem::path& folder, int from, int to,
                                  std::vector<std::filesystem::path>& written) const {
  // Field (year - 2000) of a facility's line holds its reference number's first 14
  // characters in that year; the line has a field for every year up to `to`.
  WriteTable(folder / platform::PathFromCp932("届出事業所台帳.csv"), written,
             [&](SampleTextFile& file) {
               for (int number = 0; number < registerFacilities_; ++number) {
                 const auto facilityNumber = static_cast<std::uint64_t>(number);
                 // One field per year from 2000 to `to`. Fields for 2000, for years before from
                 // and for years without a notification stay empty; with `to` at 2024 a line has
                 // 25 fields.
                 std::vector<std::string> fields(static_cast<std::size_t>(to - 2000 + 1));
                 bool notifies = false;
                 SampleFacility facility;
                 for (int year = from; year <= to; ++year) {
                   if (!SampleFacility::NotifiesIn(seed_, facilityNumber, year)) {
                     continue;
                   }
                   // Make runs only for a facility that notifies at least once, and only once per
                   // facility.
                   if (!notifies) {
                     facility = SampleFacility::Make(seed_, facilityNumber);
                     notifies = true;
                   }
                   fields[static_cast<std::size_t>(year - 2000)] = facility.ReferencePrefix(year);
                 }
                 // Facilities that never notify in the span get no line, so lines follow facility
                 // order but numbers can be skipped.
                 if (!notifies) {
                   continue;
                 }
                 SampleCsvLine line;
                 for (const std::string& field : fields) {
                   line.Add(field);
                 }
                 file.Write(line);
               }
             });
}
