// Asking the terminal what it can show: its primary device attributes, read once at start-up
// before any key is read, with a short timeout.
#pragma once

#include <string_view>

namespace toolkit {

// True when a primary device attributes answer ("ESC [ ? 62 ; 4 ; 6 c") lists attribute 4,
// sixel graphics. Pure.
bool DeviceAttributesShowSixel(std::string_view answer);

// Sends the primary device attributes request to `outFd` and reads the answer from `inFd`
// (a terminal) for at most `timeoutMs` milliseconds, the line settings switched off meanwhile
// and restored afterwards. The answer is consumed up to its final "c", so that it is never
// read as keys. Returns false when the terminal does not answer in time, answers without
// sixel, or `inFd` is no terminal.
bool AskTerminalForSixel(int inFd, int outFd, int timeoutMs);

}  // namespace toolkit
