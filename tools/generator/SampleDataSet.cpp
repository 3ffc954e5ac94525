/*
 * Writes one year's data set: a plant file, an attachment file and, on request, a file of further
 * industries. It takes the first register numbers that notify in the year and sorts them by that
 * year's reference number. For each facility it writes one plant line, then that facility's
 * attachment lines numbered from 1, then its industry lines. Every value comes from SampleRandom
 * streams keyed by the seed, the facility and the year, so the same arguments write the same
 * files.
 */
#include "tools/generator/SampleDataSet.h"
#include "datastore/helpers/year_helpers.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "tools/generator/SampleAttachmentLine.h"
#include "tools/generator/SampleCsvLine.h"
#include "tools/generator/SampleFacility.h"
#include "tools/generator/SampleIndustries.h"
#include "tools/generator/SamplePlaces.h"
#include "tools/generator/SampleRandom.h"
#include "tools/generator/SampleSubstances.h"
#include "tools/generator/SampleTextFile.h"

namespace {

// PlantLine adds a fourth key, 1, to this key so that its stream stays apart from the one
// ReportedSubstances draws for the same facility and year.
enum StreamKey : std::uint64_t { kYearChoices = 201 };

// The facility's substances listed in the year's era that it reports that year, in the
// order of their substance numbers: its attachment lines.
std::vector<int> ReportedSubstances(std::uint64_t seed, const SampleFacility& facility, int year) {
  const SampleSubstances& pool = SampleSubstances::Get();
  const int era = SampleSubstances::EraOf(year);
  SampleRandom random = SampleRandom::For(
      seed, {kYearChoices, facility.number, static_cast<std::uint64_t>(year)});
  std::vector<int> reported;
  for (int substance : facility.substances) {
    // A negative record means the substance has no entry in that era's list, so it cannot be
    // reported that year.
    const bool listed = pool.All()[static_cast<std::size_t>(substance)].record[era] >= 0;
    // A listed substance is left out in any year in which Chance(80) comes up, so a facility's
    // lines vary from year to year.
    if (listed && !random.Chance(80)) {
      reported.push_back(substance);
    }
  }
  if (reported.empty()) {
    // Every facility reports something.
    reported.push_back(pool.Toluene());
  }
  // Sorting by the record position in the era's table puts the substances in number order;
  // attachment numbers follow this order.
  std::sort(reported.begin(), reported.end(), [&](int a, int b) {
    return pool.All()[static_cast<std::size_t>(a)].record[era] <
           pool.All()[static_cast<std::size_t>(b)].record[era];
  });
  return reported;
}

SampleCsvLine PlantLine(std::uint64_t seed, const SampleFacility& facility, int year,
                        int substanceCount) {
  const SamplePlaces& places = SamplePlaces::Get();
  const SampleMunicipality& site =
      places.Municipalities()[static_cast<std::size_t>(facility.municipality)];
  const SampleMunicipality& office =
      places.Municipalities()[static_cast<std::size_t>(facility.officeMunicipality)];
  const SampleIndustry& industry =
      SampleIndustries::All()[static_cast<std::size_t>(facility.industry)];
  const std::string& prefecture =
      places.Prefectures()[static_cast<std::size_t>(site.prefecture)].name;
  SampleRandom random = SampleRandom::For(
      seed, {kYearChoices, facility.number, static_cast<std::uint64_t>(year), 1});
  // Varies the register's employee count by 90 to 110 percent, with at least 1; for example, 3 ×
  // 90 / 100 truncates to 2.
  const int employees = std::max(1, facility.employees * random.Between(90, 110) / 100);

  SampleCsvLine line;
  line.Add(facility.ReferenceNumber(year))
      .Add(year)
      .Add(SampleIndustries::Ministers()[static_cast<std::size_t>(industry.minister)])
      .Add(prefecture + "知事")
      .Add(facility.CompanyName(year))
      .Add(facility.representative)
      .Add(facility.officePostalCode)
      .Add(places.Prefectures()[static_cast<std::size_t>(office.prefecture)].name)
      .Add(office.name)
      .Add(facility.officeStreet)
      .Add(facility.CompanyName(year));
  // From 2023 the plant line has one field more, the corporate number, placed after the second
  // company name.
  if (IsYearFrom2023(year)) {
    line.Add(facility.corporateNumber);
  }
  line.Add(facility.PreviousCompanyName(year))
      .Add(facility.FacilityName(year))
      .Add(facility.PreviousFacilityName(year))
      .Add(facility.postalCode)
      .Add(prefecture)
      .Add(site.name)
      .Add(facility.street)
      .Add(employees)
      .Add(industry.name)
      .Add(industry.code)
      .Add(substanceCount);
  return line;
}

}  // namespace

SampleDataSet::SampleDataSet(std::uint64_t seed) : seed_(seed) {}

std::string SampleDataSet::PlantFileName(int year) {
  return std::to_string(year) + "_youshiki.csv";
}

std::string SampleDataSet::MatterFileName(int year) {
  return std::to_string(year) + "_besshi.csv";
}

std::string SampleDataSet::IndustryFileName(int year) {
  return std::to_string(year) + "_tagyousyu.csv";
}

SampleDataSetFiles SampleDataSet::Write(const std::filesystem::path& folder, int year,
                                        int facilities, bool withIndustries) const {
  // Checked before the scan, because the loop below stops only once enough facilities notify.
  if (year < 2001 || facilities < 1) {
    throw std::runtime_error("a data set needs a year from 2001 and at least one facility");
  }
  // The first facilities of the register that notify in the year, in reference order.
  std::vector<std::pair<std::string, std::uint64_t>> chosen;
  chosen.reserve(static_cast<std::size_t>(facilities));
  // Register numbers are tried in order from 0 upward, and those that do not notify in the year
  // are skipped.
  for (std::uint64_t number = 0; static_cast<int>(chosen.size()) < facilities; ++number) {
    if (SampleFacility::NotifiesIn(seed_, number, year)) {
      chosen.emplace_back(SampleFacility::Make(seed_, number).ReferenceNumber(year), number);
    }
  }
  // Pairs sort by reference number first, so the files list facilities in reference order rather
  // than in register order.
  std::sort(chosen.begin(), chosen.end());

  std::filesystem::create_directories(folder);
  SampleDataSetFiles result;
  result.plant = folder / PlantFileName(year);
  result.matter = folder / MatterFileName(year);
  SampleTextFile plant(result.plant);
  SampleTextFile matter(result.matter);
  // Held by pointer so that the industry file is created only when asked for; result.industry
  // stays empty otherwise.
  std::unique_ptr<SampleTextFile> industry;
  if (withIndustries) {
    result.industry = folder / IndustryFileName(year);
    industry = std::make_unique<SampleTextFile>(result.industry);
  }
  const auto& industries = SampleIndustries::All();
  for (const auto& [reference, number] : chosen) {
    const SampleFacility facility = SampleFacility::Make(seed_, number);
    const std::vector<int> substances = ReportedSubstances(seed_, facility, year);
    // The last field of the plant line is the number of attachment lines that are written right
    // after it.
    plant.Write(PlantLine(seed_, facility, year, static_cast<int>(substances.size())));
    for (std::size_t i = 0; i < substances.size(); ++i) {
      matter.Write(SampleAttachmentLine::Make(seed_, facility, substances[i],
                                              static_cast<int>(i) + 1, year));
    }
    result.substanceLines += static_cast<int>(substances.size());
    if (industry) {
      for (int further : facility.furtherIndustries) {
        const SampleIndustry& entry = industries[static_cast<std::size_t>(further)];
        // Each further industry gets a line keyed by the facility's full reference number for the
        // year.
        industry->Write(SampleCsvLine().Add(reference).Add(entry.name).Add(entry.code));
        ++result.industryLines;
      }
    }
  }
  // The counts are filled in before the files are closed.
  result.facilities = static_cast<int>(chosen.size());
  plant.Close();
  matter.Close();
  if (industry) {
    industry->Close();
  }
  return result;
}
