#pragma once
// Fixtures of the comparison tests: the data sets of data/<year>/ imported into stores by the
// real import job, with the code tables of data/csvfiles/ (substances numbered N at record
// N - 1, dioxins 179 / 243 / 167 in the three numbering eras; only the substance table of
// 2020, which no data set uses, holds six substances of the 2010 list in another order:
// 243, 9, 5, 1, 10, 7).
//
// Substances across the eras (old / 2010 / 2023): 1 / 1 / 1; 2 / 5 / 3; none / 7 / 7 (new in
// 2010, no old counterpart); 9 / 9 / 9 (not comparable with the old list); 11 / 10 / 10
// (comparable); dioxins 179 / 243 / 167.
//
// Facilities (the register links them by the first 14 characters of their reference numbers):
//   F1 E0100000000001  札幌市中央区  2009, 2015, 2023
//   F2 E1300000000002 (2009), E1300000000022 (2015, 2023)  新宿区: renumbered
//   F3 E0100000000003  函館市        2015, 2023
//   F4 E1300000000004  千代田区      2009, 2015; not in the register
//   F5 E0100000000005  札幌市北区    2015
//   F6 E0100000000006  函館市        2009 only
// 2015 lines: F1 1 (air 10.04, water 1, sewer 2, waste 3), 5 (air 100), 243 (mg-TEQ, air 5),
// 1 again (air 0.5); F3 1 (7); F5 5 (9); F4 1 (8, an empty unit field: kilograms); F2 7 (20),
// 9 (30), 10 (40), 250 "謎物質" (not in the substance table, air 1).
// 2009 lines: F1 1 (9), 2 (90), 179 (mg-TEQ, 3); F6 1 (99); F2 9 (25), 11 (35); F4 1 (6).
// 2023 lines: F1 1 (11), 3 (110), 167 (mg-TEQ, 6); F3 1 (7.7); F2 7 (22).
#include <memory>
#include <vector>

#include "../datastore/masters_fixture.h"
#include "datastore/masters/CSearchTypeMaster.h"
#include "datastore/store/CVelmoraData.h"

namespace comparison_test {

std::filesystem::path DataFolder();

// Polls as the main frame's timer does until the job has left JOB_RUNNING; the final state.
int WaitForJob(const CVelmoraData& store);

// The stores of some data years, imported in the order given (the first is the page the
// comparison runs on), and the facility register the main frame would lend.
class ComparedPages {
 public:
  explicit ComparedPages(const std::vector<int>& years);
  CVelmoraData& Page(int index) { return *m_stores[static_cast<std::size_t>(index)]; }
  std::vector<CVelmoraData*> Stores() const;
  const CSearchTypeMaster& Register() const { return m_register; }

 private:
  ModuleFolderGuard m_folder;
  std::vector<std::unique_ptr<CVelmoraData>> m_stores;
  CSearchTypeMaster m_register;
};

}  // namespace comparison_test
