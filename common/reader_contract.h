// What the text readers promise, as checks for the fuzz targets and the tests: messages of
// one line of plain characters naming the file and a line of the text read, and texts that
// come back the same from a save and read.
// Pure text work; for fuzz targets and tests only.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// Ends the program at once, after naming `what` on standard error, when `condition` fails,
// so that the fuzzer keeps the input that broke a reader's promise.
inline void FuzzCheck(bool condition, const char* what = "a reader's promise") {
  if (!condition) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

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

// The power of ten of a number text "1E+28" or "-1E-18" when the text is one, with its sign
// and mantissa ("1" or "9.999999"); false for any other text.
inline bool SplitPowerText(const std::string& text, std::string* head, int* exponent) {
  const size_t e = text.find('E');
  if (e == std::string::npos || text.size() != e + 4 ||
      (text[e + 1] != '+' && text[e + 1] != '-') || text[e + 2] < '0' || text[e + 2] > '9' ||
      text[e + 3] < '0' || text[e + 3] > '9') {
    return false;
  }
  *head = text.substr(0, e);
  *exponent = (text[e + 2] - '0') * 10 + (text[e + 3] - '0');
  if (text[e + 1] == '-') {
    *exponent = -*exponent;
  }
  return true;
}

// The items of one line, runs between blanks, with the columns they start at.
inline std::vector<std::pair<size_t, std::string>> LineItems(std::string_view line) {
  std::vector<std::pair<size_t, std::string>> items;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      ++i;
    }
    items.emplace_back(start, std::string(line.substr(start, i - start)));
  }
  return items;
}

// True when `rewritten`, the text written again from what `written` read as, is the same
// text but for the one change the 7-digit number text cannot avoid: a power of ten that no
// float holds, written "1E+28", may read as the float just below it, which is written
// "9.999999E+27" (with its sign) in the same print zone.
inline bool IsSameRewrittenText(std::string_view written, std::string_view rewritten) {
  while (!written.empty() || !rewritten.empty()) {
    const size_t endA = std::min(written.find('\n'), written.size());
    const size_t endB = std::min(rewritten.find('\n'), rewritten.size());
    const std::string_view lineA = written.substr(0, endA);
    const std::string_view lineB = rewritten.substr(0, endB);
    written.remove_prefix(std::min(endA + 1, written.size()));
    rewritten.remove_prefix(std::min(endB + 1, rewritten.size()));
    if (lineA == lineB) {
      continue;
    }
    const auto itemsA = LineItems(lineA);
    const auto itemsB = LineItems(lineB);
    if (itemsA.size() != itemsB.size()) {
      return false;
    }
    bool powerFound = false;
    for (size_t k = 0; k < itemsA.size(); ++k) {
      const auto& [columnA, a] = itemsA[k];
      const auto& [columnB, b] = itemsB[k];
      if (columnA != columnB) {
        return false;
      }
      if (a == b) {
        continue;
      }
      std::string headA;
      std::string headB;
      int exponentA = 0;
      int exponentB = 0;
      if (!(SplitPowerText(a, &headA, &exponentA) && SplitPowerText(b, &headB, &exponentB) &&
            exponentB == exponentA - 1 &&
            ((headA == "1" && headB == "9.999999") || (headA == "-1" && headB == "-9.999999")))) {
        return false;
      }
      powerFound = true;
    }
    if (!powerFound) {
      return false;
    }
  }
  return true;
}

}  // namespace common
