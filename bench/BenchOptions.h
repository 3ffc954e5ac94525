#pragma once
// The command line of velmora_bench:
//   velmora_bench [--csvfiles DIR] [--plant F --matter F [--industry F]]
//                 [--generate N [--year Y] [--years Y,Y...]] [--page P,M[,I]]... [--repeat K]
//                 [--threads T] [--check every:N:K]
//                 [--condition FILE] [--out DIR [--timestamp YYYYMMDDhhmmss]] JOB...
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct BenchOptions {
  std::filesystem::path csvfiles;  // empty: generated (with --generate) or none
  std::filesystem::path plant;
  std::filesystem::path matter;
  std::filesystem::path industry;
  int generate = 0;  // facilities of a generated data set, 0 for none
  int year = 2021;
  int repeat = 5;
  int threads = 0;  // threads a job may use; 0 for the machine's cores
  std::filesystem::path condition;  // the aggregation or comparison file of the jobs
  std::filesystem::path out;        // where "aggregate" and the files jobs write their files
  std::string timeStamp;            // fixed time stamp of their names
  // Pages of the comparison jobs: given files ("PLANT,MATTER[,INDUSTRY]" per --page), or
  // generated years of --generate N facilities each.
  std::vector<std::vector<std::filesystem::path>> pages;
  std::vector<int> years;
  // --check every:N:K: the list jobs tick every N-th line of the facility list from line K,
  // as a user ticks lines; 0: none
  int checkEvery = 0;
  int checkFirst = 0;
  std::vector<std::string> jobs;

  // Nothing (and `error` set) when the command line is wrong.
  static std::optional<BenchOptions> Parse(const std::vector<std::string>& arguments,
                                           std::string& error);
  static const char* Usage();
};
