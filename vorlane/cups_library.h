// The CUPS client library, opened when something is printed rather than linked in: linked,
// its dependencies' start-up code would run in every program of the package (and one of
// them keeps a locale that leak checkers report at exit). The graph printer and the report
// printer reach the print service only through this.
#pragma once

#include <cups/cups.h>

#include <string>

namespace vorlane {

// The library functions the printers call, as the library's header declares them.
struct CupsLibrary {
  decltype(&cupsGetDests2) GetDests = nullptr;
  decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
  decltype(&cupsFreeDests) FreeDests = nullptr;
  decltype(&cupsPrintFile) PrintFile = nullptr;
  decltype(&cupsLastErrorString) LastErrorString = nullptr;
  decltype(&cupsLastError) LastError = nullptr;
  decltype(&cupsServer) Server = nullptr;
  // The library reads the service's address (CUPS_SERVER, the client files) on first use and
  // keeps it for the thread; SetServer(nullptr) makes it read them again on the next call.
  decltype(&cupsSetServer) SetServer = nullptr;
  decltype(&cupsEncryption) Encryption = nullptr;
  decltype(&ippPort) Port = nullptr;
  decltype(&httpConnect2) Connect = nullptr;
  decltype(&httpClose) Close = nullptr;
  decltype(&cupsCreateJob) CreateJob = nullptr;
  decltype(&cupsStartDocument) StartDocument = nullptr;
  decltype(&cupsWriteRequestData) WriteRequestData = nullptr;
  decltype(&cupsFinishDocument) FinishDocument = nullptr;
  decltype(&cupsCancelJob2) CancelJob = nullptr;
};

// The library's functions, opened on the first call and kept for the run; null when the
// library (libcups2) is not installed or lacks one of them.
const CupsLibrary* CupsClient();

// True when a connection to the print service (the default one, or CUPS_SERVER) can be
// opened now; it is closed at once. Waits at most 30 seconds.
bool PrintServiceReachable(const CupsLibrary& cups);

// Where the print service is looked for, for messages: "HOST:PORT", or the path of its
// local socket.
std::string PrintServiceAddress(const CupsLibrary& cups);

}  // namespace vorlane
