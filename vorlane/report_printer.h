// The report printer: one plain-text job on the print service's default destination, or
// added to the file "LPT1.PRN" in the current folder when there is no print service or no
// destination. It and the graph printer reach the print service, both through
// cups_library.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vorlane {

// The file a printout goes to when nothing can print it.
constexpr const char* PrinterFileName = "LPT1.PRN";

// One printout, line by line. Nothing is held but the current piece, so a report of any
// size goes through.
class ReportPrinter {
 public:
  ReportPrinter();
  // Cancels an unfinished printout: a job is cancelled on the service, the temporary file
  // of LPT1.PRN is removed and an old LPT1.PRN stays as it was.
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  // Starts the printout named `title` (the job's name on the service). The destination is
  // the print service's default one, which honours the user's PRINTER and LPDEST settings
  // and the CUPS_SERVER setting that names the service. With no service to reach or no
  // destination there, the printout is added to LPT1.PRN: the earlier printouts, a form feed
  // and this one replace it through a temporary file, all or nothing. Returns false with one
  // line in `*error` when PRINTER or LPDEST names a destination the service does not have
  // ("PRINTER names a destination that does not exist: NAME"), when the service refuses the
  // job (its reason) or LPT1.PRN cannot be read or written; nothing is left on the service
  // or on disk then.
  bool Open(const std::string& title, std::string* error);

  // Adds `line` and a CR LF. Returns false once anything has failed; Finish says what.
  bool PrintLine(std::string_view line);

  // Ends the printout: the service takes the whole job, or LPT1.PRN is renamed into
  // place. Returns false with one line in `*error` when that fails (the service's reason,
  // or why the file could not be written); the job is then cancelled, or the old
  // LPT1.PRN kept.
  bool Finish(std::string* error);

  // The name of the destination, or PrinterFileName when the printout goes to the file.
  const std::string& Destination() const { return destination_; }
  bool ToFile() const { return toFile_; }

 private:
  struct Job;
  // Drops an unfinished job or file.
  void Cancel();
  // Starts the file with what LPT1.PRN holds and a form feed (nothing when it does not exist
  // or is empty). False with `*error` when it cannot be read.
  bool CopyEarlierPrintouts(std::string* error);

  std::unique_ptr<Job> job_;
  std::string destination_;
  bool toFile_ = false;
};

}  // namespace vorlane
