/*
 * Derives every attribute of a sample facility from the seed and the facility number alone. Each
 * group of attributes comes from its own SampleRandom stream, keyed by a StreamKey and the number.
 * The life stream fixes the first and last years and any renumbering year. The gap stream, keyed
 * also by the year, drops single years. The attributes stream draws the industry, places,
 * substances and names in a fixed order. The company stream, keyed by a possibly shared company
 * number, draws the notifier's data. NotifiesIn reads only the life and gap streams. The year
 * accessors then choose reference numbers and names from the stored fields.
 */
#include "tools/generator/SampleFacility.h"

#include <algorithm>
#include <cstdio>

#include "tools/generator/SampleIndustries.h"
#include "tools/generator/SampleNames.h"
#include "tools/generator/SamplePlaces.h"
#include "tools/generator/SampleRandom.h"
#include "tools/generator/SampleSubstances.h"

namespace {

// Keys of the independent random streams of a facility.
enum StreamKey : std::uint64_t { kLife = 1, kGap, kAttributes, kCompany };

// A renumbered facility's serial lies in the upper half of the eight digits.
constexpr std::uint64_t kRenumberedSerial = 50000000;

// Years that bound a facility's notifications: last is 9999 for a facility that keeps notifying,
// and renumber stays 0 for one that is never renumbered.
struct Life {
  int first = 0;
  int last = 0;
  int renumber = 0;
};

// Draws only from the life stream, so NotifiesIn and Make get the same life for a number. The
// renumbering year is never before 2005 and never in the first year; for a first year of 2010 the
// lower bound passed is 2011.
Life LifeOf(std::uint64_t seed, std::uint64_t number) {
  SampleRandom random = SampleRandom::For(seed, {kLife, number});
  Life life;
  life.first = random.Chance(650) ? 2001 : random.Between(2002, 2025);
  life.last = random.Chance(800) ? 9999 : random.Between(life.first, 2030);
  if (random.Chance(80)) {
    life.renumber = random.Between(std::max(life.first + 1, 2005), 2026);
  }
  return life;
}

// Appends one decimal digit per draw, so the result always has exactly count characters.
std::string Digits(SampleRandom& random, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) {
    digits += static_cast<char>('0' + random.Below(10));
  }
  return digits;
}

// Thirteen digits whose first is the check digit of the twelve that follow.
std::string CorporateNumber(SampleRandom& random) {
  // Walks the base from its last digit and weights positions 1 and 2 in turn from the right. The
  // check is 9 minus the sum modulo 9, so it is always one digit from 1 to 9 and the result has 13
  // characters. For base 000000000001 the sum is 1, giving 8000000000001.
  const std::string base = Digits(random, 12);
  int sum = 0;
  for (int n = 1; n <= 12; ++n) {
    const int digit = base[static_cast<std::size_t>(12 - n)] - '0';
    sum += digit * (n % 2 == 1 ? 1 : 2);
  }
  return std::to_string(9 - sum % 9) + base;
}

// Picks a prefecture by weight first, then a site municipality within it; PostalCode and
// ReferencePrefix index Municipalities() with the result.
int DrawMunicipality(SampleRandom& random) {
  const SamplePlaces& places = SamplePlaces::Get();
  const int prefecture = static_cast<int>(random.Weighted(places.PrefectureWeights()));
  return random.Pick(places.SitesOf(prefecture));
}

// Drops negative values and values already present, so repeated draws can add fewer entries than
// asked for.
void AddDistinct(std::vector<int>& list, int value) {
  if (value >= 0 && std::find(list.begin(), list.end(), value) == list.end()) {
    list.push_back(value);
  }
}

// Fuel stations, incineration plants, waste disposal sites, sewage works and power plants draw
// from fixed subsets. Every other kind draws by weight from the whole pool. Dioxins are forced,
// likely or occasional depending on the site.
std::vector<int> DrawSubstances(SampleRandom& random, SampleSiteKind site,
                                const std::string& industryCode) {
  const SampleSubstances& pool = SampleSubstances::Get();
  std::vector<int> chosen;
  // Both helpers draw count times but can add fewer entries through AddDistinct.
  auto weighted = [&](int count) {
    for (int i = 0; i < count; ++i) {
      AddDistinct(chosen, static_cast<int>(random.Weighted(pool.Weights())));
    }
  };
  auto from = [&](const std::vector<int>& set, int count) {
    for (int i = 0; i < count; ++i) {
      AddDistinct(chosen, random.Pick(set));
    }
  };
  switch (site) {
    case SampleSiteKind::FuelStation:
      from(pool.FuelSet(), random.Between(4, 8));
      break;
    case SampleSiteKind::IncinerationPlant:
      AddDistinct(chosen, pool.Dioxins());
      from(pool.MetalSet(), random.Between(0, 3));
      break;
    case SampleSiteKind::WasteDisposalSite:
      if (random.Chance(600)) {
        AddDistinct(chosen, pool.Dioxins());
      }
      from(pool.MetalSet(), random.Between(1, 3));
      weighted(1);
      break;
    case SampleSiteKind::SewageWorks:
    case SampleSiteKind::PowerPlant:
      from(pool.WaterTreatmentSet(), random.Between(1, 4));
      from(pool.MetalSet(), random.Between(0, 2));
      if (random.Chance(250)) {
        AddDistinct(chosen, pool.Dioxins());
      }
      break;
    default: {
      // Most facilities get one to four weighted draws and the rest get five to fourteen.
      const int count = random.Chance(850) ? random.Between(1, 4) : random.Between(5, 14);
      weighted(count);
      // In SampleIndustries these four codes are steel, non-ferrous metals, chemicals, and pulp
      // and paper, which get the higher dioxin chance.
      const bool burns = industryCode == "2600" || industryCode == "2700" ||
                         industryCode == "2000" || industryCode == "1800";
      if (random.Chance(burns ? 250 : 30)) {
        AddDistinct(chosen, pool.Dioxins());
      }
      break;
    }
  }
  // If every draw was dropped, one more weighted draw is made so the list is not left empty.
  if (chosen.empty()) {
    weighted(1);
  }
  return chosen;
}

// Factories mostly fall in the 10 to 300 band, with a rarer band from 300 to 4000; fuel stations
// stay small.
int DrawEmployees(SampleRandom& random, SampleSiteKind site) {
  switch (site) {
    case SampleSiteKind::FuelStation:
      return random.Between(2, 30);
    case SampleSiteKind::Factory:
      return random.Chance(100) ? random.Between(300, 4000) : random.Between(10, 300);
    default:
      return random.Between(5, 800);
  }
}

// The municipality's postal prefix followed by four random digits.
std::string PostalCode(SampleRandom& random, int municipality) {
  return SamplePlaces::Get().Municipalities()[static_cast<std::size_t>(municipality)].postalPrefix +
         Digits(random, 4);
}

}  // namespace

// Cheap enough to call for every facility and year before deciding whether to pay for Make.
bool SampleFacility::NotifiesIn(std::uint64_t seed, std::uint64_t number, int year) {
  const Life life = LifeOf(seed, number);
  if (year < life.first || year > life.last) {
    return false;
  }
  // Now and then a facility misses a year.
  return !SampleRandom::For(seed, {kGap, number, static_cast<std::uint64_t>(year)}).Chance(30);
}

// Draws from the attributes stream follow a fixed order. Inserting, removing or reordering one
// shifts every later attribute of every facility for a given seed.
SampleFacility SampleFacility::Make(std::uint64_t seed, std::uint64_t number) {
  SampleFacility facility;
  facility.number = number;
  const Life life = LifeOf(seed, number);
  facility.firstYear = life.first;
  facility.renumberYear = life.renumber;

  SampleRandom random = SampleRandom::For(seed, {kAttributes, number});
  const auto& industries = SampleIndustries::All();
  facility.industry = static_cast<int>(random.Weighted(SampleIndustries::Weights()));
  const SampleIndustry& industry = industries[static_cast<std::size_t>(facility.industry)];
  facility.municipality = DrawMunicipality(random);
  facility.postalCode = PostalCode(random, facility.municipality);
  facility.street = SampleNames::StreetAddress(random);
  // Further industries exclude the main one and repeats, so a facility that passes this chance can
  // still end up with none.
  if (random.Chance(300)) {
    const int further = random.Chance(700) ? 1 : random.Between(2, 3);
    for (int i = 0; i < further; ++i) {
      const int other = static_cast<int>(random.Weighted(SampleIndustries::Weights()));
      if (other != facility.industry) {
        AddDistinct(facility.furtherIndustries, other);
      }
    }
    // Sorted by the industries' codes, not by their indices.
    std::sort(facility.furtherIndustries.begin(), facility.furtherIndustries.end(),
              [&](int a, int b) {
                return industries[static_cast<std::size_t>(a)].code <
                       industries[static_cast<std::size_t>(b)].code;
              });
  }
  facility.employees = DrawEmployees(random, industry.site);
  facility.substances = DrawSubstances(random, industry.site, industry.code);
  facility.waterBody = SampleNames::WaterBodyName(random);
  facility.sewagePlant = SampleNames::SewagePlantName(random);

  const std::string stem = SampleNames::PlaceStem(random);
  const std::string& suffix = random.Pick(SampleIndustries::SiteSuffixes(industry.site));
  // A few names carry double quotes, which the files must double inside a quoted field.
  facility.facilityName = random.Chance(15) ? "\"" + stem + "\"" + suffix : stem + suffix;
  if (random.Chance(50)) {
    facility.facilityRenameYear = random.Between(2005, 2026);
    facility.oldFacilityName = SampleNames::PlaceStem(random) + suffix;
  }

  // Some facilities belong to the company of an earlier one.
  const std::uint64_t company =
      number > 0 && random.Chance(350) ? random.Below(number) : number;
  // Keyed by the company number, so facilities that share a company get the same name,
  // representative, corporate number, head office and renaming. Facility 0 always keeps its own
  // company, because Below is reached only for a positive number.
  SampleRandom office = SampleRandom::For(seed, {kCompany, company});
  facility.companyName = SampleNames::CompanyName(office);
  facility.representative = SampleNames::Representative(office);
  // Digits are drawn only when the chance fails, so every later office draw depends on this
  // outcome.
  facility.corporateNumber = office.Chance(50) ? std::string() : CorporateNumber(office);
  facility.officeMunicipality = DrawMunicipality(office);
  facility.officePostalCode = PostalCode(office, facility.officeMunicipality);
  facility.officeStreet = SampleNames::StreetAddress(office);
  if (office.Chance(100)) {
    facility.companyRenameYear = office.Between(2005, 2026);
    facility.oldCompanyName = SampleNames::CompanyName(office);
  }
  return facility;
}

// The serial is the facility number reduced below 50,000,000 and raised by 50,000,000 from the
// renumbering year on. Facility 7, renumbered in 2010, prints serial 00000007 in 2009 and 50000007
// in 2012, with letter M because 7 modulo 3 is 1.
std::string SampleFacility::ReferencePrefix(int year) const {
  const bool renumbered = renumberYear != 0 && year >= renumberYear;
  const unsigned long long serial =
      number % kRenumberedSerial + (renumbered ? kRenumberedSerial : 0);
  const SampleMunicipality& place =
      SamplePlaces::Get().Municipalities()[static_cast<std::size_t>(municipality)];
  // A reference number begins with E, M or P; the import refuses any other file.
  const char letter = "EMP"[number % 3];
  char text[24];
  std::snprintf(text, sizeof text, "%c%s%08llu", letter, place.code.c_str(), serial);
  return text;
}

std::string SampleFacility::ReferenceNumber(int year) const {
  char suffix[8];
  // Counts notification years from the first year, modulo 100: a first year of 2001 and year 2024
  // give -24.
  std::snprintf(suffix, sizeof suffix, "-%02d", (year - firstYear + 1) % 100);
  return ReferencePrefix(year) + suffix;
}

// Uses the old name before the renaming year, and the current name from that year on or when there
// is no renaming.
std::string SampleFacility::CompanyName(int year) const {
  return companyRenameYear != 0 && year < companyRenameYear ? oldCompanyName : companyName;
}

// Returns the old name only in the renaming year itself; every other data year, and every year of
// a company never renamed, gives an empty string.
std::string SampleFacility::PreviousCompanyName(int year) const {
  return year == companyRenameYear ? oldCompanyName : std::string();
}

// Same rule as CompanyName, keyed by facilityRenameYear.
std::string SampleFacility::FacilityName(int year) const {
  return facilityRenameYear != 0 && year < facilityRenameYear ? oldFacilityName : facilityName;
}

// Same rule as PreviousCompanyName, keyed by facilityRenameYear.
std::string SampleFacility::PreviousFacilityName(int year) const {
  return year == facilityRenameYear ? oldFacilityName : std::string();
}
