// The graph printer: the choice that prs keeps in a small text file in the current folder,
// the print destinations of the CUPS client library, the next free GRAPHnn.PNG name and the
// print job that sends such a file.
#pragma once

#include <string>
#include <vector>

namespace vorlane {

// The file in the current folder that holds the choice of prs: one line with the name of a
// print destination, or an empty line for "PNG files only".
inline constexpr const char* GraphPrinterFile = "GRAPHPRN.TXT";

// The destination chosen in GraphPrinterFile; empty for "PNG files only" and when the file
// is missing or unreadable.
std::string ChosenGraphDestination();

// Writes `destination` (empty: PNG files only) as the choice, replacing the old file once
// the new one is complete. On failure returns false and sets `*error`.
bool SaveGraphDestination(const std::string& destination, std::string* error);

// The names of the print destinations the CUPS client library knows (the default server,
// or CUPS_SERVER), instances as "name/instance"; empty when there is no server.
std::vector<std::string> PrintDestinations();

// "GRAPH01.PNG" ... "GRAPH99.PNG": the first whose name, in any case, nothing in the
// current folder has (a link counts, also one to nothing); empty when all are taken.
std::string NextGraphFileName();

// How sending a file to a destination went.
enum class SendOutcome {
  Sent,
  Refused,      // the service, or the missing client library, refused it
  Unreachable,  // no print service can be reached
};

// Sends the file at `path` to `destination` as one job (its format found by the server).
// When it is not sent, sets `*error` to the reason: the server's, or "The print service
// cannot be reached (HOST:PORT)".
SendOutcome SendToPrinter(const std::string& destination, const std::string& path,
                          std::string* error);

}  // namespace vorlane
