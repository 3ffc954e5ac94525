/*
 * Parses the velmora_generate command line and runs either the masters generator or the data set
 * generator. Options collects the "--name value" pairs and the bare flags that follow the command
 * word, and its typed accessors throw UsageError when an option is missing or badly formed. Each
 * Run* function prints the paths written, followed by counts. Run turns a UsageError into status 2
 * and prints the usage text; any other exception becomes status 1 with only its message.
 */
#include "tools/generator/GeneratorCommand.h"

#include <charconv>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>

#include "tools/generator/SampleDataSet.h"
#include "tools/generator/SampleMasters.h"

namespace {

constexpr const char* kUsage =
    "usage: velmora_generate masters --out DIR [--from 2009] [--to 2023] [--seed N]"
    " [--facilities N]\n"
    "       velmora_generate dataset --year Y --facilities N --out DIR [--seed N]"
    " [--industries]\n";

// A type of its own, so that Run can tell command line mistakes (status 2, with usage) from
// failures while writing (status 1).
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Options of one command: "--name value" pairs and flags without a value.
class Options {
 public:
  Options(const std::vector<std::string>& arguments, const std::set<std::string>& valued,
          const std::set<std::string>& flags) {
    // Starts at 1 to skip the command word. Flags are tried first. A valued name given last, with
    // no value after it, is reported as unexpected. When a name is repeated, its last value wins.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      const std::string& name = arguments[i];
      if (flags.count(name) != 0) {
        values_[name] = "";
      } else if (valued.count(name) != 0 && i + 1 < arguments.size()) {
        values_[name] = arguments[++i];
      } else {
        throw UsageError("unexpected argument " + name);
      }
    }
  }

  bool Has(const std::string& name) const { return values_.count(name) != 0; }

  std::string Text(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
      throw UsageError("missing " + name);
    }
    return found->second;
  }

  // from_chars must use up the whole text, so "12x" and "" are rejected, and so is an out-of-range
  // value, which sets an error. "-1" fails for an unsigned Number.
  template <typename Number>
  Number Value(const std::string& name, Number fallback) const {
    if (!Has(name)) {
      return fallback;
    }
    const std::string text = Text(name);
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) {
      throw UsageError(name + " needs a number, not " + text);
    }
    return value;
  }

  // Text throws when the option is absent, so the Number{} fallback passed to Value is never
  // returned.
  template <typename Number>
  Number Required(const std::string& name) const {
    Text(name);
    return Value<Number>(name, Number{});
  }

 private:
  std::map<std::string, std::string> values_;
};

void PrintFiles(std::ostream& out, const std::vector<std::filesystem::path>& files) {
  for (const auto& file : files) {
    out << file.string() << '\n';
  }
}

int RunMasters(const Options& options, std::ostream& out) {
  const auto seed = options.Value<unsigned long long>("--seed", GeneratorCommand::kDefaultSeed);
  const int from = options.Value<int>("--from", 2009);
  const int to = options.Value<int>("--to", 2023);
  const int facilities =
      options.Value<int>("--facilities", GeneratorCommand::kDefaultRegisterFacilities);
  // Only the facility count is range-checked here; --from and --to are passed on as given.
  if (facilities < 1) {
    throw UsageError("--facilities must be at least 1");
  }
  const SampleMasters masters(seed, facilities);
  // --out is read only after the masters object is built; if it is missing, Text throws UsageError
  // before anything is written.
  PrintFiles(out, masters.Write(options.Text("--out"), from, to));
  out << "register facilities " << masters.RegisterCount(from, to) << '\n';
  return 0;
}

int RunDataSet(const Options& options, std::ostream& out) {
  const auto seed = options.Value<unsigned long long>("--seed", GeneratorCommand::kDefaultSeed);
  const SampleDataSet dataSet(seed);
  // When several required options are missing, which one is reported depends on the order in which
  // the compiler evaluates the arguments.
  const SampleDataSetFiles files =
      dataSet.Write(options.Text("--out"), options.Required<int>("--year"),
                    options.Required<int>("--facilities"), options.Has("--industries"));
  std::vector<std::filesystem::path> written = {files.plant, files.matter};
  // The industry path stays empty unless --industries was given, so only the files actually
  // written are printed.
  if (!files.industry.empty()) {
    written.push_back(files.industry);
  }
  PrintFiles(out, written);
  out << "facilities " << files.facilities << '\n'
      << "substance lines " << files.substanceLines << '\n'
      << "industry lines " << files.industryLines << '\n';
  return 0;
}

}  // namespace

int GeneratorCommand::Run(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& error) {
  try {
    // An empty list leaves no command word, and Options would read from index 1 onward.
    if (arguments.empty()) {
      throw UsageError("no command");
    }
    if (arguments[0] == "masters") {
      return RunMasters(
          Options(arguments, {"--out", "--from", "--to", "--seed", "--facilities"}, {}), out);
    }
    if (arguments[0] == "dataset") {
      return RunDataSet(
          Options(arguments, {"--year", "--facilities", "--out", "--seed"}, {"--industries"}),
          out);
    }
    throw UsageError("unknown command " + arguments[0]);
  } catch (const UsageError& failure) {
    error << failure.what() << '\n' << kUsage;
    return 2;
  } catch (const std::exception& failure) {
    error << failure.what() << '\n';
    return 1;
  }
}
