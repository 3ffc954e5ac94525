#pragma once
// The command line of velmora_generate:
//   masters --out DIR [--from 2009] [--to 2023] [--seed N] [--facilities N]
//   dataset --year Y --facilities N --out DIR [--seed N] [--industries]
// It prints the names of the files written and what they hold.
#include <iosfwd>
#include <string>
#include <vector>

class GeneratorCommand {
 public:
  static constexpr unsigned long long kDefaultSeed = 1;
  static constexpr int kDefaultRegisterFacilities = 1000;

  // `arguments` without the program name. Returns the exit status: 0 done, 1 a file could
  // not be written, 2 the command line is wrong.
  static int Run(const std::vector<std::string>& arguments, std::ostream& out,
                 std::ostream& error);
};
