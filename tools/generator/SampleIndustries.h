#pragma once
// The main industries of the sample data with the minister a facility of each notifies to,
// the kind of site it runs and how common it is; and the ministers and submission offices
// that the code tables "notice_%d.csv" and "submit_%d.csv" list.
#include <string>
#include <vector>

enum class SampleSiteKind {
  Factory,
  Mine,
  PowerPlant,
  GasWorks,
  SewageWorks,
  RailwayDepot,
  Warehouse,
  FuelStation,
  Laundry,
  Garage,
  IncinerationPlant,
  WasteDisposalSite,
  Hospital,
  Campus,
  Laboratory,
};

struct SampleIndustry {
  std::string code;  // four digits
  std::string name;
  int minister = 0;  // index into Ministers()
  int weight = 1;    // share of facilities
  SampleSiteKind site = SampleSiteKind::Factory;
};

class SampleIndustries {
 public:
  static const std::vector<SampleIndustry>& All();
  static const std::vector<int>& Weights();
  // Names of the ministers ("経済産業大臣" ...), record order of "notice_%d.csv".
  static const std::vector<std::string>& Ministers();
  // Suffix of a facility name for a kind of site ("工場", "給油所" ...).
  static const std::vector<std::string>& SiteSuffixes(SampleSiteKind site);
};
