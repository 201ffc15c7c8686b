// UTF-8 sequences checked byte by byte, after the table of well-formed sequences of the
// Unicode standard (its table 3-7).
#include "common/utf8_text.h"

namespace common {
namespace {

// The length of the well-formed sequence that starts at `at`, or 0 when none does.
size_t SequenceLength(std::string_view text, size_t at) {
  auto byte = [&](size_t k) {
    return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
  };
  auto within = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
  const unsigned lead = byte(0);
  if (lead < 0x80) {
    return 1;
  }
  // The range of the second byte after each lead; every later byte is 80 to BF.
  unsigned low = 0x80, high = 0xbf;
  size_t length = 0;
  if (within(lead, 0xc2, 0xdf)) {
    length = 2;
  } else if (within(lead, 0xe0, 0xef)) {
    length = 3;
    low = lead == 0xe0 ? 0xa0 : 0x80;   // not overlong
    high = lead == 0xed ? 0x9f : 0xbf;  // no surrogates
  } else if (within(lead, 0xf0, 0xf4)) {
    length = 4;
    low = lead == 0xf0 ? 0x90 : 0x80;
    high = lead == 0xf4 ? 0x8f : 0xbf;  // not above U+10FFFF
  } else {
    return 0;
  }
  if (!within(byte(1), low, high)) {
    return 0;
  }
  for (size_t k = 2; k < length; ++k) {
    if (!within(byte(k), 0x80, 0xbf)) {
      return 0;
    }
  }
  return length;
}

}  // namespace

bool IsWellFormedUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      return false;
    }
    i += length;
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) {
      out += "\xef\xbf\xbd";
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

}  // namespace common
