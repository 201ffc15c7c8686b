// Opening the CUPS client library at run time.
#include "vorlane/cups_library.h"

#include <dlfcn.h>

namespace vorlane {
namespace {

// Binds the print functions by name into one table of typed pointers, then uses that table to
// probe and name the print service. CupsClient fills the table through Find, which stores a
// symbol's address and reports whether it was there. The other two functions call straight through
// the table they are given, so a caller must rule out a null result from CupsClient first.
template <typename Function>
bool Find(void* handle, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(dlsym(handle, name));
  return *function != nullptr;
}

}  // namespace

const CupsLibrary* CupsClient() {
  // The static's initializer runs once, even with several threads calling, so a failure is kept as
  // well: a library installed later is not seen until the program restarts.
  static const CupsLibrary* library = []() -> const CupsLibrary* {
    void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      return nullptr;
    }
    // Static, so the pointer returned below outlives the lambda.
    static CupsLibrary functions;
    // The chain stops at the first missing name and leaves the later pointers null; such a partly
    // filled table is not handed out.
    const bool found = Find(handle, "cupsGetDests2", &functions.GetDests) &&
                       Find(handle, "cupsGetNamedDest", &functions.GetNamedDest) &&
                       Find(handle, "cupsFreeDests", &functions.FreeDests) &&
                       Find(handle, "cupsPrintFile", &functions.PrintFile) &&
                       Find(handle, "cupsLastErrorString", &functions.LastErrorString) &&
                       Find(handle, "cupsLastError", &functions.LastError) &&
                       Find(handle, "cupsServer", &functions.Server) &&
                       Find(handle, "cupsSetServer", &functions.SetServer) &&
                       Find(handle, "cupsEncryption", &functions.Encryption) &&
                       Find(handle, "ippPort", &functions.Port) &&
                       Find(handle, "httpConnect2", &functions.Connect) &&
                       Find(handle, "httpClose", &functions.Close) &&
                       Find(handle, "cupsCreateJob", &functions.CreateJob) &&
                       Find(handle, "cupsStartDocument", &functions.StartDocument) &&
                       Find(handle, "cupsWriteRequestData", &functions.WriteRequestData) &&
                       Find(handle, "cupsFinishDocument", &functions.FinishDocument) &&
                       Find(handle, "cupsCancelJob2", &functions.CancelJob);
    return found ? &functions : nullptr;
  }();
  return library;
}

bool PrintServiceReachable(const CupsLibrary& cups) {
  constexpr int TimeoutMilliseconds = 30000;
  // AF_UNSPEC accepts any address family, and the 1 asks for a blocking connection.
  http_t* connection = cups.Connect(cups.Server(), cups.Port(), nullptr, AF_UNSPEC,
                                    cups.Encryption(), 1, TimeoutMilliseconds, nullptr);
  if (connection == nullptr) {
    return false;
  }
  cups.Close(connection);
  return true;
}

std::string PrintServiceAddress(const CupsLibrary& cups) {
  const char* server = cups.Server();
  // A std::string must not be built from a null pointer, so a null name becomes empty and the
  // result is then just ":631" for port 631.
  const std::string host = server != nullptr ? server : "";
  // A local socket has no port.
  if (!host.empty() && host.front() == '/') {
    return host;
  }
  return host + ":" + std::to_string(cups.Port());
}

}  // namespace vorlane
