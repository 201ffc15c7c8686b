// The graph printer choice, its file and the CUPS client calls.
#include "vorlane/graph_printer.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <cstdio>

#include "common/number_text.h"
#include "toolkit/file_names.h"

namespace vorlane {
namespace {

constexpr int MaxGraphFiles = 99;

}  // namespace

std::string ChosenGraphDestination() {
  std::string text, error;
  if (!toolkit::ReadWholeFileAt(toolkit::FindFileIgnoringCase(GraphPrinterFile), &text, &error)) {
    return "";
  }
  const size_t end = text.find_first_of("\r\n");
  return common::Trim(text.substr(0, end));
}

bool SaveGraphDestination(const std::string& destination, std::string* error) {
  return toolkit::ReplaceFile(toolkit::FindFileIgnoringCase(GraphPrinterFile),
                              destination + common::LineEnd, error);
}

std::vector<std::string> PrintDestinations() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = dests[i].name;
    if (dests[i].instance != nullptr) {
      name += std::string("/") + dests[i].instance;
    }
    names.push_back(name);
  }
  cupsFreeDests(count, dests);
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
  const std::string queue = destination.substr(0, destination.find('/'));
  if (cupsPrintFile(queue.c_str(), path.c_str(), path.c_str(), 0, nullptr) == 0) {
    const char* reason = cupsLastErrorString();
    *error = reason != nullptr && *reason != '\0' ? reason : "the print server refused the job";
    return false;
  }
  return true;
}

}  // namespace vorlane
