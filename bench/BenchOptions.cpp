#include "bench/BenchOptions.h"

#include <charconv>

#include "bench/BenchJobTable.h"

namespace {

bool ParseNumber(const std::string& text, int low, int& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && value >= low;
}

}  // namespace

const char* BenchOptions::Usage() {
  return "usage: velmora_bench [--csvfiles DIR] [--plant F --matter F [--industry F]]\n"
         "                     [--generate N [--year Y]] [--repeat K]\n"
         "                     [--condition FILE [--out DIR [--timestamp YYYYMMDDhhmmss]]] JOB...\n"
         "The job aggregate runs the aggregation that FILE names (see bench/AggregationRequest.h)\n"
         "and writes its files into DIR.\n";
}

std::optional<BenchOptions> BenchOptions::Parse(const std::vector<std::string>& arguments,
                                                std::string& error) {
  BenchOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--", 0) != 0) {
      if (FindBenchJob(argument) == nullptr) {
        error = "unknown job " + argument;
        return std::nullopt;
      }
      options.jobs.push_back(argument);
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = argument + " needs a value";
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    bool ok = true;
    if (argument == "--csvfiles") {
      options.csvfiles = value;
    } else if (argument == "--plant") {
      options.plant = value;
    } else if (argument == "--matter") {
      options.matter = value;
    } else if (argument == "--industry") {
      options.industry = value;
    } else if (argument == "--generate") {
      ok = ParseNumber(value, 1, options.generate);
    } else if (argument == "--year") {
      ok = ParseNumber(value, 2001, options.year);
    } else if (argument == "--condition") {
      options.condition = value;
    } else if (argument == "--out") {
      options.out = value;
    } else if (argument == "--timestamp") {
      options.timeStamp = value;
      ok = value.size() == 14 && value.find_first_not_of("0123456789") == std::string::npos;
    } else if (argument == "--repeat") {
      ok = ParseNumber(value, 1, options.repeat);
    } else {
      error = "unknown option " + argument;
      return std::nullopt;
    }
    if (!ok) {
      error = argument + " needs a number, not " + value;
      return std::nullopt;
    }
  }
  if (options.jobs.empty()) {
    error = "no job named";
    return std::nullopt;
  }
  if (options.generate > 0 && !options.plant.empty()) {
    error = "--generate and --plant exclude each other";
    return std::nullopt;
  }
  if ((!options.out.empty() && options.condition.empty()) ||
      (!options.timeStamp.empty() && options.out.empty())) {
    error = "--out needs --condition, --timestamp needs --out";
    return std::nullopt;
  }
  if (options.plant.empty() != options.matter.empty() ||
      (options.plant.empty() && !options.industry.empty())) {
    error = "--plant and --matter go together, --industry only with them";
    return std::nullopt;
  }
  return options;
}
