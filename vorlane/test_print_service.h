// The print service a test talks to: CUPS_SERVER set to an address, PRINTER and LPDEST unset,
// for as long as the object lives; then the settings as they were. The client library reads
// the address once and keeps it for the process, so it is made to read it again both ways:
// without that, the first test that prints fixes the address for every later one.
// For tests only.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

#include "vorlane/cups_library.h"

namespace vorlane {

class TestPrintService {
 public:
  explicit TestPrintService(const std::string& server) {
    setenv("CUPS_SERVER", server.c_str(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    ForgetAddress();
  }
  ~TestPrintService() {
    Restore("CUPS_SERVER", server_);
    Restore("PRINTER", printer_);
    Restore("LPDEST", lpdest_);
    ForgetAddress();
  }
  TestPrintService(const TestPrintService&) = delete;
  TestPrintService& operator=(const TestPrintService&) = delete;

 private:
  static std::optional<std::string> Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  static void ForgetAddress() {
    if (const CupsLibrary* cups = CupsClient()) {
      cups->SetServer(nullptr);
    }
  }

  std::optional<std::string> server_ = Setting("CUPS_SERVER");
  std::optional<std::string> printer_ = Setting("PRINTER");
  std::optional<std::string> lpdest_ = Setting("LPDEST");
};

}  // namespace vorlane
