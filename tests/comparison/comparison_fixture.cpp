/*
 * Imports each requested year's data set with the real import job, waits for each to finish, and
 * keeps the stores in the order given; any failed load, or a failed facility register, throws
 * instead of yielding a partial fixture.
 */
#include "comparison_fixture.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "datastore/masters/facility_register.h"

namespace comparison_test {

std::filesystem::path DataFolder() { return VELMORA_TEST_DATA; }

int WaitForJob(const CVelmoraData& store) {
  // Polls every millisecond at most 60000 times, about a minute, so a stuck job returns
  // JOB_RUNNING rather than hanging.
  for (int poll = 0; poll < 60000 && store.GetJobState() == JOB_RUNNING; ++poll) {
    ::usleep(1000);
  }
  return store.GetJobState();
}

ComparedPages::ComparedPages(const std::vector<int>& years) : m_folder(DataFolder()) {
  for (int year : years) {
    auto store = std::make_unique<CVelmoraData>();
    const std::filesystem::path folder = DataFolder() / std::to_string(year);
    if (!store->StartLoad(folder / "plant.csv", folder / "matter.csv", {}) ||
        WaitForJob(*store) != JOB_DONE) {
      throw std::runtime_error("the fixture of " + std::to_string(year) + " did not load");
    }
    m_stores.push_back(std::move(store));
  }
  if (!LoadFacilityRegister(m_register)) {
    throw std::runtime_error("the fixture's register did not load");
  }
}

// The pointers stay owned by m_stores and are valid only while this object lives.
std::vector<CVelmoraData*> ComparedPages::Stores() const {
  std::vector<CVelmoraData*> stores;
  for (const auto& store : m_stores) {
    stores.push_back(store.get());
  }
  return stores;
}

}  // namespace comparison_test
