// Command line, reading the site file whole, then making and writing the tables.
#include "climate/climtab.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "climate/climtab_files.h"
#include "climate/site_file.h"
#include "climate/table_maker.h"
#include "common/command_line.h"
#include "common/number_text.h"

namespace climate {
namespace {

// Both bounds are allowed values. The message in ParseThicknesses spells out "4 to 20", so it has
// to change together with these constants.
constexpr double MinThicknessInches = 4.0;  // the slab thickness bounds of the design screens
constexpr double MaxThicknessInches = 20.0;
constexpr int MaxClassWidth = 20;

// What ParseArguments fills in; an option that is not given keeps its default.
struct Arguments {
  TableOptions Options;
  std::string Folder = ".";
  std::string SiteFile;
  bool Help = false;
  bool Version = false;
};

// The usage line of a wrong call and of --help.
constexpr common::ProgramUsage ClimtabCall{
    "climtab", "[--thickness 8,10,12] [--class-width 3] [--out FOLDER] SITEFILE", "", ""};

// Accepts the text only when the number takes up all of it once trimmed, so "8in" and "" fail, as
// do infinities and NaN. `*value` is set even when the result is false.
bool ParseNumber(const std::string& text, double* value) {
  std::string trimmed = common::Trim(text);
  size_t used = 0;
  *value = common::TextToNumber(trimmed, &used);
  return !trimmed.empty() && used == trimmed.size() && std::isfinite(*value);
}

bool ParseThicknesses(const std::string& list, std::vector<double>* thicknesses,
                      std::string* error) {
  // Drops the defaults 8, 10, 12, or the list of an earlier --thickness, so the last list given
  // counts alone.
  thicknesses->clear();
  size_t start = 0;
  for (;;) {
    size_t comma = list.find(',', start);
    // Without a further comma the count is npos and the item runs to the end. In "8,,12" the
    // second item starts at 2 with length 0, and in "8," it starts at the end of the text, which
    // substr still allows; ParseNumber refuses both empty items.
    std::string item = list.substr(start, comma == std::string::npos ? comma : comma - start);
    double value = 0.0;
    if (!ParseNumber(item, &value)) {
      *error = "--thickness: expected a number, found \"" + item + "\"";
      return false;
    }
    if (value < MinThicknessInches || value > MaxThicknessInches) {
      *error = "--thickness: " + common::Trim(item) + " in. is outside 4 to 20";
      return false;
    }
    thicknesses->push_back(value);
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
  // Counted after the loop, so a bad number or a thickness out of range anywhere in the list is
  // reported first.
  if (thicknesses->size() > static_cast<size_t>(models::MaxStationThicknesses)) {
    *error =
        "--thickness: more than " + std::to_string(models::MaxStationThicknesses) + " thicknesses";
    return false;
  }
  return true;
}

bool ParseArguments(const std::vector<std::string>& args, Arguments* parsed, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Ends the parse at once: help needs no site file, and errors in later arguments go
    // unreported, while an earlier one has already returned false.
    if (arg == "--help" || arg == "-h") {
      parsed->Help = true;
      return true;
    }
    if (arg == "--version") {
      parsed->Version = true;
      return true;
    }
    if (arg == "--thickness" || arg == "--class-width" || arg == "--out") {
      if (i + 1 == args.size()) {
        *error = arg + " needs a value";
        return false;
      }
      // The next argument is the value whatever it looks like: "--out --help" names a folder
      // "--help". `arg` still refers to the option, since only the index moves.
      const std::string& value = args[++i];
      if (arg == "--thickness") {
        if (!ParseThicknesses(value, &parsed->Options.ThicknessInches, error)) {
          return false;
        }
      } else if (arg == "--class-width") {
        double width = 0.0;
        // The range is tested before the cast below, so only a value from 1 to 20 is turned into
        // an int; 2.5 fails because its floor is 2.
        if (!ParseNumber(value, &width) || width != std::floor(width) || width < 1.0 ||
            width > MaxClassWidth) {
          *error = "--class-width: expected a whole number of degrees F from 1 to 20, found \"" +
                   value + "\"";
          return false;
        }
        parsed->Options.ClassWidth = static_cast<int>(width);
      } else {
        parsed->Folder = value;
      }
      continue;
    }
    // A lone "-" is too short to count as an option and is taken as the site file's name.
    if (arg.size() > 1 && arg[0] == '-') {
      *error = "unknown option " + arg;
      return false;
    }
    if (!parsed->SiteFile.empty()) {
      *error = "one site file only, found \"" + parsed->SiteFile + "\" and \"" + arg + "\"";
      return false;
    }
    parsed->SiteFile = arg;
  }
  if (parsed->SiteFile.empty()) {
    *error = "no site file given";
    return false;
  }
  return true;
}

// The file name of a row that an earlier row has too, in any case; empty when none has.
std::string RepeatedFileName(const std::vector<StationNormals>& rows) {
  std::set<std::string> seen;
  for (const StationNormals& row : rows) {
    std::string folded = row.FileName;
    for (char& c : folded) {
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // insert reports false when the folded name is there already. The later row's own spelling is
    // returned: A.TAB followed by a.tab gives "a.tab".
    if (!seen.insert(folded).second) {
      return row.FileName;
    }
  }
  return "";
}

// Both "out" and "out/" give "out/A.TAB". An empty folder would give "/A.TAB", but RunClimtab's
// stat fails on an empty name before any path is built.
std::string PathIn(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

std::string ClimtabUsage() {
  return common::UsageLine(ClimtabCall) +
         "Makes one climate station table per row of SITEFILE: an hourly weather year built\n"
         "from the row's climate normals drives a heat model of the slab, its base and the\n"
         "subgrade, and the table gives the frequency of the temperature differential (top\n"
         "minus bottom of the slab) for each slab thickness. The tables are synthetic samples.\n"
         "  --thickness LIST   slab thicknesses in inches, 4 to 20, at most " +
         std::to_string(models::MaxStationThicknesses) +
         " (default 8,10,12)\n"
         "  --class-width N    width of the differential classes, whole deg F (default 3)\n"
         "  --out FOLDER       where the tables go (default: the current folder)\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n"
         "SITEFILE: '#' lines are comments; the first other line names the columns file,\n"
         "station, latitude, wind_mph, sunshine_pct, max1, min1, ..., max12, min12; each\n"
         "further line is one station. Each table is written under the row's file name.\n"
         "Exit status: 0 all tables written, 1 a file or row failed, 2 a bad command line.\n";
}

int RunClimtab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments parsed;
  std::string error;
  if (!ParseArguments(args, &parsed, &error)) {
    err << common::ShortUsage(ClimtabCall, error);
    return common::UsageStatus;
  }
  if (parsed.Help || parsed.Version) {
    out << (parsed.Help ? ClimtabUsage() : common::VersionText("climtab"));
    return 0;
  }

  std::string text;
  SiteFile site;
  if (!ReadSiteFile(parsed.SiteFile, &text, &error) ||
      !ParseSiteFile(text, parsed.SiteFile, &site, &error)) {
    err << "climtab: " << error << "\n";
    return 1;
  }
  // A refused row sets the status to 1 and nothing sets it back, so good rows that follow cannot
  // hide it.
  int status = 0;
  for (const std::string& rowError : site.RowErrors) {
    err << "climtab: " << rowError << "; no table for this row\n";
    status = 1;
  }

  // Two rows of one file name would write the second table over the first; the names are
  // told apart without regard to case, as the screens find the tables.
  const std::string repeated = RepeatedFileName(site.Rows);
  if (!repeated.empty()) {
    err << "climtab: " << parsed.SiteFile << ": two rows name the table " << repeated
        << "; no table written\n";
    return 1;
  }
  struct stat info;
  if (stat(parsed.Folder.c_str(), &info) != 0) {
    // Saved at once, because writing to the stream may change errno.
    const int number = errno;
    err << "climtab: cannot write into " << parsed.Folder << " ("
        << (number == ENOENT || number == ENOTDIR ? "no such folder" : std::strerror(number))
        << ")\n";
    return 1;
  }
  // stat follows links, so a link to a folder passes. Write permission is not tested here; it
  // shows when WriteTableFile fails.
  if (!S_ISDIR(info.st_mode)) {
    err << "climtab: cannot write into " << parsed.Folder << " (not a folder)\n";
    return 1;
  }
  for (const StationNormals& normals : site.Rows) {
    std::string table;
    // A failure here costs one table and the next row is still tried, whereas a failed write below
    // ends the run.
    if (!MakeStationTable(normals, parsed.Options, &table, &error)) {
      err << "climtab: " << error << "; no table written\n";
      status = 1;
      continue;
    }
    if (!WriteTableFile(PathIn(parsed.Folder, normals.FileName), table, &error)) {
      err << "climtab: " << error << "\n";
      return 1;
    }
    out << normals.FileName << ": " << common::PrintableText(normals.Station) << "\n";
  }
  return status;
}

}  // namespace climate
