// UTF-8 text judged and made safe: for names that come from the system (file names are bytes
// in no set encoding) on their way into text that must be UTF-8, such as JSON and PDF pages.
// No file I/O here.
#pragma once

#include <string>
#include <string_view>

namespace common {

// True when `text` is well-formed UTF-8: no stray continuation byte, no cut or overlong
// sequence, no surrogate and nothing above U+10FFFF.
bool IsWellFormedUtf8(std::string_view text);

// `text` with each byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD
// (the replacement character, three bytes EF BF BD); well-formed text comes back unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace common
