// The graph printer choice, its file and the CUPS client calls.
#include "vorlane/graph_printer.h"

#include <sys/stat.h>

#include <cstdio>

#include "common/file_io.h"
#include "common/number_text.h"
#include "toolkit/file_names.h"
#include "vorlane/cups_library.h"

namespace vorlane {
namespace {

// Keeps the chosen destination as the first line of a text file and reaches the printers through
// the table of functions that CupsClient returns. When that is null, the list of destinations is
// empty and sending fails with a message. File names looked up in the current folder go through
// FindFileIgnoringCase first, so a file spelled in another case counts as the same one.
constexpr int MaxGraphFiles = 99;

}  // namespace

std::string ChosenGraphDestination() {
  std::string text;
  common::FileError error;
  if (!common::ReadWholeFile(toolkit::FindFileIgnoringCase(GraphPrinterFile), &text, &error)) {
    return "";
  }
  // Without a line end this is npos, and substr then takes the whole text.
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
  const CupsLibrary* cups = CupsClient();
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
  // The names were copied into strings above, so the list can be freed here.
  cups->FreeDests(count, dests);
  return names;
}

std::string NextGraphFileName() {
  for (int n = 1; n <= MaxGraphFiles; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "GRAPH%02d.PNG", n);
    // Anything of that name takes it, a dangling link too.
    struct stat info;
    if (lstat(toolkit::FindFileIgnoringCase(name).c_str(), &info) != 0) {
      return name;
    }
  }
  return "";
}

SendOutcome SendToPrinter(const std::string& destination, const std::string& path,
                          std::string* error) {
  // A destination named "name/instance" is the instance's queue: the name before the "/".
  const CupsLibrary* cups = CupsClient();
  if (cups == nullptr) {
    *error = "the CUPS client library (libcups2) is not installed";
    return SendOutcome::Refused;
  }
  const std::string queue = destination.substr(0, destination.find('/'));
  if (cups->PrintFile(queue.c_str(), path.c_str(), path.c_str(), 0, nullptr) != 0) {
    return SendOutcome::Sent;
  }
  // The library's reason for a service that is gone is only the system's ("No such file or
  // directory" for a missing socket), so that case is told by trying to reach the service.
  const char* reason = cups->LastErrorString();
  std::string why =
      reason != nullptr && *reason != '\0' ? reason : "the print server refused the job";
  if (!PrintServiceReachable(*cups)) {
    *error = "The print service cannot be reached (" + PrintServiceAddress(*cups) + ")";
    return SendOutcome::Unreachable;
  }
  *error = why;
  return SendOutcome::Refused;
}

}  // namespace vorlane
