// The graph printer choice, its file and the CUPS client calls.
#include "vorlane/graph_printer.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>

#include "common/file_io.h"
#include "common/number_text.h"
#include "toolkit/file_names.h"

namespace vorlane {
namespace {

constexpr int MaxGraphFiles = 99;

// The CUPS client library, opened only when a destination is listed or a graph is sent:
// linked in, its dependencies' start-up code would run in every program of the package
// (and one of them keeps a locale that leak checkers report).
struct CupsLibrary {
  decltype(&cupsGetDests2) GetDests = nullptr;
  decltype(&cupsFreeDests) FreeDests = nullptr;
  decltype(&cupsPrintFile) PrintFile = nullptr;
  decltype(&cupsLastErrorString) LastErrorString = nullptr;
};

// The library's functions; null when it cannot be opened. Opened once and kept.
const CupsLibrary* Cups() {
  static const CupsLibrary* library = []() -> const CupsLibrary* {
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      return nullptr;
    }
    static CupsLibrary functions;
    functions.GetDests = reinterpret_cast<decltype(&cupsGetDests2)>(dlsym(handle, "cupsGetDests2"));
    functions.FreeDests =
        reinterpret_cast<decltype(&cupsFreeDests)>(dlsym(handle, "cupsFreeDests"));
    functions.PrintFile =
        reinterpret_cast<decltype(&cupsPrintFile)>(dlsym(handle, "cupsPrintFile"));
    functions.LastErrorString =
        reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(handle, "cupsLastErrorString"));
    if (functions.GetDests == nullptr || functions.FreeDests == nullptr ||
        functions.PrintFile == nullptr || functions.LastErrorString == nullptr) {
      return nullptr;
    }
    return &functions;
  }();
  return library;
}

}  // namespace

std::string ChosenGraphDestination() {
  std::string text;
  common::FileError error;
  if (!common::ReadWholeFile(toolkit::FindFileIgnoringCase(GraphPrinterFile), &text, &error)) {
    return "";
  }
  const size_t end = text.find_first_of("\r\n");
  return common::Trim(text.substr(0, end));
}

bool SaveGraphDestination(const std::string& destination, std::string* error) {
  common::FileError why;
  if (!common::ReplaceFile(toolkit::FindFileIgnoringCase(GraphPrinterFile),
                           destination + common::LineEnd, &why)) {
    *error = why.Reason;
    return false;
  }
  return true;
}

std::vector<std::string> PrintDestinations() {
  std::vector<std::string> names;
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) {
    return names;
  }
  cups_dest_t* dests = nullptr;
  const int count = cups->GetDests(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    std::string name = dests[i].name;
    if (dests[i].instance != nullptr) {
      name += std::string("/") + dests[i].instance;
    }
    names.push_back(name);
  }
  cups->FreeDests(count, dests);
  return names;
}

std::string NextGraphFileName() {
  for (int n = 1; n <= MaxGraphFiles; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "GRAPH%02d.PNG", n);
    struct stat info;
    if (stat(toolkit::FindFileIgnoringCase(name).c_str(), &info) != 0) {
      return name;
    }
  }
  return "";
}

bool SendToPrinter(const std::string& destination, const std::string& path, std::string* error) {
  // A destination named "name/instance" is the instance's queue: the name before the "/".
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) {
    *error = "the CUPS client library (libcups2) is not installed";
    return false;
  }
  const std::string queue = destination.substr(0, destination.find('/'));
  if (cups->PrintFile(queue.c_str(), path.c_str(), path.c_str(), 0, nullptr) == 0) {
    const char* reason = cups->LastErrorString();
    *error = reason != nullptr && *reason != '\0' ? reason : "the print server refused the job";
    return false;
  }
  return true;
}

}  // namespace vorlane
