#pragma once
// One attachment line (別紙) of a facility's substance in a data year: its amounts released
// and transferred, written with and without decimals as notifiers do, and the places and
// treatments that go with them. 15 columns before 2010, 41 from 2010.
#include <cstdint>

#include "tools/generator/SampleCsvLine.h"
#include "tools/generator/SampleFacility.h"

class SampleAttachmentLine {
 public:
  // `substance` indexes SampleSubstances::All(); the facility handles it every year with
  // the same profile, the amounts vary from year to year.
  static SampleCsvLine Make(std::uint64_t seed, const SampleFacility& facility, int substance,
                            int attachmentNumber, int year);
};
