// Printing through the CUPS client library, and the LPT1.PRN file when it has nowhere to
// print.
#include "vorlane/report_printer.h"

#include <cstdlib>

#include "common/file_io.h"
#include "vorlane/cups_library.h"

namespace vorlane {
namespace {

// Job data goes to the service in pieces of this size.
constexpr size_t PieceBytes = 65536;

std::string ServiceReason(const CupsLibrary& cups, const char* what) {
  const char* reason = cups.LastErrorString();
  return std::string(what) + ": " + (reason != nullptr && *reason != '\0' ? reason : "no reason");
}

// The variable that names the user's destination, as the client library takes them: LPDEST,
// else PRINTER unless it is "lp"; empty when neither is set.
std::string DestinationSetting() {
  const char* lpdest = std::getenv("LPDEST");
  if (lpdest != nullptr && *lpdest != '\0') {
    return "LPDEST";
  }
  const char* printer = std::getenv("PRINTER");
  if (printer != nullptr && *printer != '\0' && std::string_view(printer) != "lp") {
    return "PRINTER";
  }
  return "";
}

}  // namespace

struct ReportPrinter::Job {
  const CupsLibrary* Cups = nullptr;  // null for the file
  // A job on the service, while JobId is not 0, sent over a connection of its own, so
  // that a job given up half-way is dropped with its connection and never prints.
  http_t* Connection = nullptr;
  int JobId = 0;
  // The file, when there is no service or no destination.
  common::ReplacingFile File;
  std::string Piece;
  std::string Error;  // the first failure, empty while all went well
};

ReportPrinter::ReportPrinter() = default;

ReportPrinter::~ReportPrinter() { Cancel(); }

void ReportPrinter::Cancel() {
  if (job_ == nullptr) {
    return;
  }
  // The document is left unfinished: closing its connection drops it, and the job, which
  // then has no document, is cancelled over another.
  if (job_->Connection != nullptr) {
    job_->Cups->Close(job_->Connection);
    job_->Connection = nullptr;
  }
  if (job_->JobId != 0) {
    job_->Cups->CancelJob(CUPS_HTTP_DEFAULT, destination_.c_str(), job_->JobId, 0);
  }
  job_.reset();
}

bool ReportPrinter::CopyEarlierPrintouts(std::string* error) {
  common::InputFile old;
  common::FileError fileError;
  if (!old.Open(PrinterFileName, &fileError)) {
    if (fileError.NotFound) {
      return true;
    }
    *error = std::string("Cannot read ") + PrinterFileName + ": " + fileError.Reason;
    return false;
  }
  if (old.Size() == 0) {
    return true;
  }
  std::string piece(PieceBytes, '\0');
  for (;;) {
    const int64_t count = old.Read(piece.data(), piece.size(), &fileError);
    if (count < 0) {
      *error = std::string("Cannot read ") + PrinterFileName + ": " + fileError.Reason;
      return false;
    }
    if (count == 0) {
      break;
    }
    job_->File.Write(std::string_view(piece.data(), static_cast<size_t>(count)));
  }
  return job_->File.Write("\f");
}

bool ReportPrinter::Open(const std::string& title, std::string* error) {
  job_ = std::make_unique<Job>();
  // The default destination: the user's PRINTER or LPDEST, their lpoptions, then the
  // service's own default. A service that cannot be reached gives none, and so does a
  // system without the client library.
  const CupsLibrary* client = CupsClient();
  cups_dest_t* dest =
      client != nullptr ? client->GetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr) : nullptr;
  if (dest == nullptr) {
    // PRINTER or LPDEST naming a queue the service does not have is a mistake to show, not
    // a reason to print into the file; with the service gone nobody can tell, and the file
    // takes the printout as when nothing is set.
    const std::string setting = DestinationSetting();
    if (client != nullptr && !setting.empty() &&
        client->LastError() == IPP_STATUS_ERROR_NOT_FOUND && PrintServiceReachable(*client)) {
      *error =
          setting + " names a destination that does not exist: " + std::getenv(setting.c_str());
      job_.reset();
      return false;
    }
    toFile_ = true;
    destination_ = PrinterFileName;
    common::RemoveStaleTemporaries(PrinterFileName, common::ProgramStartTime());
    common::FileError fileError;
    if (!job_->File.Open(PrinterFileName, &fileError)) {
      *error = std::string("Cannot write ") + PrinterFileName + ": " + fileError.Reason;
      job_.reset();
      return false;
    }
    // A printer stream is added to: the earlier printouts, a form feed, then this one.
    if (!CopyEarlierPrintouts(error)) {
      job_.reset();
      return false;
    }
    return true;
  }
  const CupsLibrary& cups = *client;
  job_->Cups = client;
  destination_ = dest->name;
  job_->Connection = cups.Connect(cups.Server(), cups.Port(), nullptr, AF_UNSPEC, cups.Encryption(),
                                  1, 30000, nullptr);
  if (job_->Connection == nullptr) {
    cups.FreeDests(1, dest);
    *error = ServiceReason(cups, "The print service cannot be reached");
    job_.reset();
    return false;
  }
  job_->JobId =
      cups.CreateJob(job_->Connection, dest->name, title.c_str(), dest->num_options, dest->options);
  cups.FreeDests(1, dest);
  // One plain-text document, the last of the job.
  if (job_->JobId == 0 ||
      cups.StartDocument(job_->Connection, destination_.c_str(), job_->JobId, title.c_str(),
                         CUPS_FORMAT_TEXT, 1) != HTTP_STATUS_CONTINUE) {
    *error = ServiceReason(cups, "The printer refused the job");
    Cancel();
    return false;
  }
  return true;
}

bool ReportPrinter::PrintLine(std::string_view line) {
  if (job_ == nullptr || !job_->Error.empty()) {
    return false;
  }
  if (toFile_) {
    job_->File.Write(line);
    return job_->File.Write("\r\n");
  }
  const CupsLibrary& cups = *job_->Cups;
  job_->Piece.append(line);
  job_->Piece.append("\r\n");
  if (job_->Piece.size() >= PieceBytes) {
    if (cups.WriteRequestData(job_->Connection, job_->Piece.data(), job_->Piece.size()) !=
        HTTP_STATUS_CONTINUE) {
      job_->Error = ServiceReason(cups, "The printer stopped taking the job");
      return false;
    }
    job_->Piece.clear();
  }
  return true;
}

bool ReportPrinter::Finish(std::string* error) {
  if (job_ == nullptr) {
    *error = "Nothing is being printed";
    return false;
  }
  if (toFile_) {
    common::FileError fileError;
    const bool committed = job_->File.Commit(&fileError);
    if (!committed) {
      *error = std::string("Cannot write ") + PrinterFileName + ": " + fileError.Reason;
    }
    job_.reset();
    return committed;
  }
  const CupsLibrary& cups = *job_->Cups;
  if (job_->Error.empty() && !job_->Piece.empty() &&
      cups.WriteRequestData(job_->Connection, job_->Piece.data(), job_->Piece.size()) !=
          HTTP_STATUS_CONTINUE) {
    job_->Error = ServiceReason(cups, "The printer stopped taking the job");
  }
  if (!job_->Error.empty()) {
    *error = job_->Error;
    Cancel();
    return false;
  }
  if (cups.FinishDocument(job_->Connection, destination_.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    *error = ServiceReason(cups, "The printer refused the job");
    Cancel();
    return false;
  }
  cups.Close(job_->Connection);
  job_->Connection = nullptr;
  job_.reset();
  return true;
}

}  // namespace vorlane
