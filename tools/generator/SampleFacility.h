#pragma once
// One facility of the sample register: where it lies, who runs it, what it does and handles,
// and in which data years it notifies under which reference number. A facility is made from
// the seed and its number alone, so the register of "csvfiles" and the data sets of any year
// agree on it without sharing state.
#include <cstdint>
#include <string>
#include <vector>

struct SampleFacility {
  // Made from (seed, number); every attribute is fixed for the facility's life.
  static SampleFacility Make(std::uint64_t seed, std::uint64_t number);
  // Whether facility `number` notifies in `year`, without making all of it.
  static bool NotifiesIn(std::uint64_t seed, std::uint64_t number, int year);

  // The first 14 characters of its reference number in a year, the part the facility
  // register holds; it changes once for a renumbered facility.
  std::string ReferencePrefix(int year) const;
  // The full 17-character reference number of its notification of a year.
  std::string ReferenceNumber(int year) const;
  // The company's name in a year, and the name it had before a renaming in that year.
  std::string CompanyName(int year) const;
  std::string PreviousCompanyName(int year) const;
  std::string FacilityName(int year) const;
  std::string PreviousFacilityName(int year) const;

  std::uint64_t number = 0;
  int firstYear = 0;
  int renumberYear = 0;  // 0: never renumbered
  int companyRenameYear = 0;
  int facilityRenameYear = 0;

  int municipality = 0;  // index into SamplePlaces::Municipalities()
  std::string postalCode;
  std::string street;
  int industry = 0;  // index into SampleIndustries::All()
  std::vector<int> furtherIndustries;  // ascending codes
  int employees = 0;
  std::vector<int> substances;  // indices into SampleSubstances::All()
  std::string waterBody;
  std::string sewagePlant;

  // The notifier (届出者): the company running the facility and its head office.
  std::string companyName;
  std::string oldCompanyName;  // before companyRenameYear
  std::string representative;
  std::string corporateNumber;  // 13 digits, empty for a few
  int officeMunicipality = 0;
  std::string officePostalCode;
  std::string officeStreet;

  std::string facilityName;
  std::string oldFacilityName;  // before facilityRenameYear
};
