// The form of the messages of the text readers, as a check for the fuzz targets and the
// tests: one line of plain characters naming the file and a line of the text read.
// Pure text work; for fuzz targets and tests only.
#pragma once

#include <string>
#include <string_view>

namespace common {

// The number of lines of `text` as the group reader counts them: a line ends at LF, CR LF
// or a CR alone; a last line without a line end counts, an empty tail does not.
inline int TextLineCount(std::string_view text) {
  int lines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
    ++lines;
  }
  return lines;
}

// True when `message` reads "<fileName>, line <n>: <what>" with n from 1 to one past the
// last line of `text` (a text that ends too early is reported there), `what` not empty,
// and every character after the file name a printable ASCII one (no line end, no control
// character that could reach a terminal).
inline bool IsLineMessage(const std::string& message, std::string_view fileName,
                          std::string_view text) {
  const std::string lead = std::string(fileName) + ", line ";
  if (message.rfind(lead, 0) != 0) {
    return false;
  }
  size_t i = lead.size();
  long line = 0;
  while (i < message.size() && message[i] >= '0' && message[i] <= '9' && line <= 1000000000L) {
    line = line * 10 + (message[i] - '0');
    ++i;
  }
  if (line < 1 || line > TextLineCount(text) + 1 || message.compare(i, 2, ": ") != 0 ||
      i + 2 == message.size()) {
    return false;
  }
  for (size_t j = lead.size(); j < message.size(); ++j) {
    if (message[j] < ' ' || message[j] > '~') {
      return false;
    }
  }
  return true;
}

}  // namespace common
