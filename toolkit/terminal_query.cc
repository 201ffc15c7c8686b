// The device attributes question, on the raw terminal before the console starts.
#include "toolkit/terminal_query.h"

#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace toolkit {
namespace {

// An answer is a few dozen characters; more means something else arrived.
constexpr size_t MaxAnswerLength = 128;

// The monotonic clock keeps a change of the system time from stretching or cutting short the
// timeout.
long MillisecondsNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

bool DeviceAttributesShowSixel(std::string_view answer) {
  const size_t start = answer.find("\x1b[?");
  if (start == std::string_view::npos) {
    return false;
  }
  const size_t end = answer.find('c', start);
  if (end == std::string_view::npos) {
    return false;
  }
  // Drops the three characters of the introducer and the final "c": "ESC [ ? 62 ; 4 ; 6 c" leaves
  // "62;4;6".
  std::string_view parameters = answer.substr(start + 3, end - start - 3);
  while (!parameters.empty()) {
    const size_t semicolon = parameters.find(';');
    const std::string_view item = parameters.substr(0, semicolon);
    if (item == "4") {
      return true;
    }
    if (semicolon == std::string_view::npos) {
      break;
    }
    parameters.remove_prefix(semicolon + 1);
  }
  return false;
}

bool AskTerminalForSixel(int inFd, int outFd, int timeoutMs) {
  termios saved{};
  if (!isatty(inFd) || tcgetattr(inFd, &saved) != 0) {
    return false;
  }
  termios quiet = saved;
  // The answer has no line end, so in canonical mode it would not be delivered; without ECHO off
  // it would appear on the screen.
  quiet.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  quiet.c_cc[VMIN] = 0;
  quiet.c_cc[VTIME] = 0;
  if (tcsetattr(inFd, TCSANOW, &quiet) != 0) {
    return false;
  }
  const char request[] = "\x1b[c";
  std::string answer;
  if (write(outFd, request, sizeof request - 1) == static_cast<ssize_t>(sizeof request - 1)) {
    const long deadline = MillisecondsNow() + timeoutMs;
    for (;;) {
      const long left = deadline - MillisecondsNow();
      if (left <= 0 || answer.size() > MaxAnswerLength) {
        break;
      }
      pollfd input{inFd, POLLIN, 0};
      // A timeout or an interrupted wait goes back to the deadline check, which alone decides when
      // to give up.
      if (poll(&input, 1, static_cast<int>(left)) <= 0) {
        continue;
      }
      char c = 0;
      // Reading single bytes leaves whatever follows the final "c" in the queue for the console.
      if (read(inFd, &c, 1) != 1) {
        break;
      }
      answer.push_back(c);
      // The introducer must have arrived too, so a "c" typed ahead of the answer does not end the
      // reading.
      if (c == 'c' && answer.find("\x1b[?") != std::string::npos) {
        break;
      }
    }
  }
  tcsetattr(inFd, TCSANOW, &saved);
  return DeviceAttributesShowSixel(answer);
}

}  // namespace toolkit
