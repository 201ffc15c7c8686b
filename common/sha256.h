// The SHA-256 digest of a text, so that a printed page can name the exact file it came from.
// Pure: no file I/O here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// The 32 bytes of the SHA-256 digest of `data`.
std::array<uint8_t, 32> Sha256(std::string_view data);

// The digest as 64 lower-case hexadecimal digits, as sha256sum prints it.
std::string Sha256Hex(std::string_view data);

}  // namespace common
