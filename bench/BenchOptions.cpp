/*
 * Parses the bench driver's command line into BenchOptions. An argument not starting with "--" is
 * a job name, checked against the job table. Every other argument is an option that takes the next
 * argument as its value, checked by small parsers. Once all arguments are read, rules across
 * options are checked. The first error sets a message and returns nothing.
 */
#include "bench/BenchOptions.h"

#include <charconv>
#include <string>
#include <vector>

#include "bench/BenchJobTable.h"

namespace {

// Only a lower bound; the whole text must be a decimal int.
bool ParseNumber(const std::string& text, int low, int& value) {
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size() && value >= low;
}

// Empty parts are kept: "a,,b" gives "a", "", "b", and "" gives one empty part. A trailing comma
// in --years therefore fails on the empty last part.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos;
       start = comma + 1) {
    parts.push_back(text.substr(start, comma - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool ParsePage(const std::string& text, std::vector<std::filesystem::path>& page) {
  const std::vector<std::string> files = SplitAtCommas(text);
  // Two or three files: plant, matter and an optional industry file. "p,m," passes with an empty
  // industry path.
  if (files.size() < 2 || files.size() > 3) {
    return false;
  }
  page.assign(files.begin(), files.end());
  return true;
}

// "every:N:K", N at least 1 and K below N.
bool ParseCheck(const std::string& text, int& every, int& first) {
  const std::string prefix = "every:";
  // The search for the second colon starts after the prefix, so the prefix's own colon is skipped.
  // "every:5" has no second colon and fails.
  const std::size_t colon = text.find(':', prefix.size());
  if (text.rfind(prefix, 0) != 0 || colon == std::string::npos) {
    return false;
  }
  // "every:5:2" gives every 5 and first 2; "every:3:3" fails because K must be below N.
  return ParseNumber(text.substr(prefix.size(), colon - prefix.size()), 1, every) &&
         ParseNumber(text.substr(colon + 1), 0, first) && first < every;
}

bool ParseYears(const std::string& text, std::vector<int>& years) {
  // Years are appended, so repeated --years accumulate; each must be at least 2001.
  for (const std::string& part : SplitAtCommas(text)) {
    int year = 0;
    if (!ParseNumber(part, 2001, year)) {
      return false;
    }
    years.push_back(year);
  }
  return true;
}

}  // namespace

const char* BenchOptions::Usage() {
  return "usage: velmora_bench [--csvfiles DIR] [--plant F --matter F [--industry F]]\n"
         "                     [--generate N [--year Y] [--years Y,Y...]] [--page P,M[,I]]...\n"
         "                     [--repeat K] [--threads T] [--check every:N:K]\n"
         "                     [--condition FILE] [--out DIR [--timestamp YYYYMMDDhhmmss]] JOB...\n"
         "The job aggregate runs the aggregation that FILE names (see bench/AggregationRequest.h)\n"
         "and writes its files into DIR. The compare jobs compare the pages (--page, repeated,\n"
         "the first being the page compared on, or the years of --years generated with\n"
         "--generate) under the comparison FILE names (see bench/BenchCondition.h); the files\n"
         "jobs write that comparison's table files into DIR. --check ticks every N-th line of\n"
         "the facility list from line K before each run of the list jobs (search-checked\n"
         "extracts them).\n";
}

std::optional<BenchOptions> BenchOptions::Parse(const std::vector<std::string>& arguments,
                                                std::string& error) {
  BenchOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // rfind at position 0 tests for a "--" prefix.
    if (argument.rfind("--", 0) != 0) {
      if (FindBenchJob(argument) == nullptr) {
        error = "unknown job " + argument;
        return std::nullopt;
      }
      options.jobs.push_back(argument);
      continue;
    }
    // An option given as the last argument has no value.
    if (i + 1 >= arguments.size()) {
      error = argument + " needs a value";
      return std::nullopt;
    }
    // The value is consumed unchecked, so a value that itself starts with "--" is taken as the
    // value.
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
      // Fourteen decimal digits; the digits are not checked as a date.
      ok = value.size() == 14 && value.find_first_not_of("0123456789") == std::string::npos;
    } else if (argument == "--repeat") {
      ok = ParseNumber(value, 1, options.repeat);
    } else if (argument == "--threads") {
      ok = ParseNumber(value, 1, options.threads);
    } else if (argument == "--page") {
      // The page is added before parsing, but a failure returns at once, so the half-filled entry
      // never escapes.
      ok = ParsePage(value, options.pages.emplace_back());
    } else if (argument == "--years") {
      ok = ParseYears(value, options.years);
    } else if (argument == "--check") {
      ok = ParseCheck(value, options.checkEvery, options.checkFirst);
    } else {
      error = "unknown option " + argument;
      return std::nullopt;
    }
    if (!ok) {
      error = argument + " cannot take " + value;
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
  if (!options.timeStamp.empty() && options.out.empty()) {
    error = "--timestamp needs --out";
    return std::nullopt;
  }
  // --years needs a positive --generate and no --page.
  if (!options.years.empty() && (options.generate == 0 || !options.pages.empty())) {
    error = "--years needs --generate and excludes --page";
    return std::nullopt;
  }
  // --plant and --matter must both be given or both be absent, and --industry is allowed only when
  // they are given.
  if (options.plant.empty() != options.matter.empty() ||
      (options.plant.empty() && !options.industry.empty())) {
    error = "--plant and --matter go together, --industry only with them";
    return std::nullopt;
  }
  return options;
}
