/*
 * Builds one attachment CSV line for a facility's substance in a data year. Two seeded random
 * streams do the work. The profile stream is keyed only by facility and substance, so the base
 * amount and the media a substance goes to stay the same every year. The year stream also takes in
 * the year; it draws the yearly scaling, the number of decimals for each amount, the landfill
 * place and the treatment flags. Amounts stay whole numbers of ten-thousandths until FormatAmount
 * turns them into decimal text, and the columns written depend on IsYearFrom2010.
 */
#include "tools/generator/SampleAttachmentLine.h"
#include "datastore/helpers/year_helpers.h"

#include <array>
#include <string>

#include "tools/generator/SampleIndustries.h"
#include "tools/generator/SampleRandom.h"
#include "tools/generator/SampleSubstances.h"

namespace {

// kYear follows as 102; the keys keep the profile stream and the year stream apart even for the
// same facility and substance.
enum StreamKey : std::uint64_t { kProfile = 101, kYear };

// Amounts are whole numbers of ten-thousandths (of a kilogram, or of a mg-TEQ for dioxins)
// so that no floating point enters the files.
constexpr long long kUnitsPerWhole = 10000;

// The order of the media is the order of the likelihood table and of the share, units and amounts
// arrays.
enum Medium { kAir, kWater, kSoil, kLandfill, kSewer, kOffSite, kMediumCount };

struct Profile {
  bool dioxins = false;
  long long base = 0;
  std::array<int, kMediumCount> share{};  // percent of the base, 0 when not released there
};

// Example: PowerOfTen(3) gives 1000; exponents here never go above 8, well inside long long.
long long PowerOfTen(int exponent) {
  long long value = 1;
  for (int i = 0; i < exponent; ++i) {
    value *= 10;
  }
  return value;
}

Profile ProfileOf(SampleRandom& random, bool dioxins, SampleSiteKind site) {
  Profile profile;
  profile.dioxins = dioxins;
  int low = 2;
  int high = 8;
  if (dioxins) {
    low = 0;
    high = 4;
  } else if (site == SampleSiteKind::FuelStation) {
    low = 3;
    high = 5;
  }
  // Base is 10 to 99 times 10^low..high units. For example, 45 × 10^3 is 45000 units, which is 4.5
  // kg. Fuel stations use exponents 3 to 5, and dioxins 0 to 4.
  profile.base = random.Between(10, 99) * PowerOfTen(random.Between(low, high));
  // How likely each medium is, per mille.
  std::array<int, kMediumCount> likelihood = {700, 250, 20, 30, 100, 600};
  if (site == SampleSiteKind::FuelStation) {
    likelihood = {1000, 0, 0, 0, 0, 0};
  } else if (site == SampleSiteKind::SewageWorks) {
    likelihood = {100, 1000, 0, 0, 0, 300};
  } else if (dioxins) {
    likelihood = {900, 300, 10, 200, 50, 700};
  }
  // Each medium is drawn on its own, so the shares need not add up to 100; a medium not drawn
  // keeps share 0, and its amount comes out as "0".
  for (int medium = 0; medium < kMediumCount; ++medium) {
    if (random.Chance(likelihood[static_cast<std::size_t>(medium)])) {
      profile.share[static_cast<std::size_t>(medium)] = random.Between(1, 100);
    }
  }
  return profile;
}

// The amount as text: large amounts whole, small ones with one to three decimals, dioxins
// with up to four; rounded half up at the last digit written.
std::string FormatAmount(SampleRandom& random, long long units, bool dioxins) {
  // Returns before drawing any number, so the draws that follow differ depending on which amounts
  // are zero.
  if (units == 0) {
    return "0";
  }
  int decimals;
  if (dioxins) {
    decimals = random.Between(1, 4);
  } else if (units >= 1000 * kUnitsPerWhole) {
    decimals = 0;
  } else if (units >= kUnitsPerWhole) {
    decimals = random.Between(0, 1);
  } else {
    decimals = random.Between(1, 3);
  }
  // Example: 12345 units (1.2345) with 1 decimal gives divisor 1000 and scaled (12345+500)/1000 =
  // 12, so "1.2"; 123 units with 3 decimals gives divisor 10 and scaled 12, so whole part 0 and
  // fraction "012".
  const long long divisor = PowerOfTen(4 - decimals);
  const long long scaled = (units + divisor / 2) / divisor;
  std::string text = std::to_string(scaled / PowerOfTen(decimals));
  if (decimals > 0) {
    std::string fraction = std::to_string(scaled % PowerOfTen(decimals));
    // Pads the fraction with leading zeros to the chosen number of decimals, as in 12 → "012".
    text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return text;
}

// "1" stands for yes and "2" for no.
const char* YesNo(bool yes) { return yes ? "1" : "2"; }

// Flags "1"/"2" for `count` choices; when `any`, one to `most` of them apply.
void AddFlags(SampleCsvLine& line, SampleRandom& random, int count, bool any, int most) {
  // 18 is the largest count passed in. Draws may hit the same index twice, so fewer than chosen
  // flags can be set. When any is false, no numbers are drawn and every flag is "2".
  std::array<bool, 18> set{};
  if (any) {
    const int chosen = random.Between(1, most);
    for (int i = 0; i < chosen; ++i) {
      set[static_cast<std::size_t>(random.Below(static_cast<std::uint64_t>(count)))] = true;
    }
  }
  for (int i = 0; i < count; ++i) {
    line.Add(YesNo(set[static_cast<std::size_t>(i)]));
  }
}

}  // namespace

SampleCsvLine SampleAttachmentLine::Make(std::uint64_t seed, const SampleFacility& facility,
                                         int substance, int attachmentNumber, int year) {
  const SampleSubstances& substances = SampleSubstances::Get();
  const bool dioxins = substance == substances.Dioxins();
  const SampleSiteKind site =
      SampleIndustries::All()[static_cast<std::size_t>(facility.industry)].site;
  const auto key = static_cast<std::uint64_t>(substance);
  SampleRandom profileRandom = SampleRandom::For(seed, {kProfile, facility.number, key});
  const Profile profile = ProfileOf(profileRandom, dioxins, site);

  SampleRandom random =
      SampleRandom::For(seed, {kYear, facility.number, key, static_cast<std::uint64_t>(year)});
  // Example: base 45000 with a draw of 120 gives 54000; a share of 30 then gives 16200 units for
  // that medium.
  const long long yearBase = profile.base * random.Between(60, 140) / 100;
  std::array<long long, kMediumCount> units{};
  std::array<std::string, kMediumCount> amounts;
  for (int medium = 0; medium < kMediumCount; ++medium) {
    const auto m = static_cast<std::size_t>(medium);
    units[m] = yearBase * profile.share[m] / 100;
    amounts[m] = FormatAmount(random, units[m], dioxins);
  }

  // The era picks the substance number written; wide decides whether the extra columns from 2010
  // appear.
  const int era = SampleSubstances::EraOf(year);
  const bool wide = IsYearFrom2010(year);
  SampleCsvLine line;
  // Ten columns here, three landfill places, then sewer and off-site give 15. From 2010 the sewage
  // plant and 7 + 18 flags add 26, for 41.
  line.Add(facility.ReferenceNumber(year))
      .Add(attachmentNumber)
      .Add(substances.All()[key].name)
      .Add(substances.Number(substance, era))
      .Add(dioxins ? "2" : "1")
      .Add(amounts[kAir])
      .Add(amounts[kWater])
      .Add(units[kWater] > 0 ? facility.waterBody : std::string())
      .Add(amounts[kSoil])
      .Add(amounts[kLandfill]);
  const bool landfill = units[kLandfill] > 0;
  // Drawn even without landfill; exactly one of the three places is "1" only when a landfill
  // amount exists.
  const int landfillPlace = random.Between(0, 2);
  for (int place = 0; place < 3; ++place) {
    line.Add(YesNo(landfill && place == landfillPlace));
  }
  line.Add(amounts[kSewer]);
  if (wide) {
    line.Add(units[kSewer] > 0 ? facility.sewagePlant : std::string());
  }
  line.Add(amounts[kOffSite]);
  if (wide) {
    const bool offSite = units[kOffSite] > 0;
    AddFlags(line, random, 7, offSite, 2);
    AddFlags(line, random, 18, offSite, 3);
  }
  return line;
}
