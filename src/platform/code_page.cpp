/*
 * Converts between single-byte text and UTF-8, one byte for each code point. Bytes below 0x80 and
 * from 0xA0 up stand for themselves, and bytes 0x80..0x9F go through the table. toAnsi decodes
 * UTF-8 by hand and writes '?' for whatever has no byte.
 */
#include "platform/code_page.h"

#include <array>
#include <cstdint>

#include "platform/text_safety.h"

namespace lotto {
namespace {

// Code points of the bytes 0x80..0x9F; 0 where the code page assigns nothing.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    const char32_t mapped = kHigh[byte - 0x80];
    // A byte the table leaves at 0 becomes U+FFFD, which byteOf turns into '?', so after a round
    // trip such a byte comes back as '?'.
    return mapped != 0 ? mapped : 0xFFFD;
  }
  return byte;
}

char byteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string fromAnsi(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char b : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(b)));
  return out;
}

std::string toAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte fixes the length: 0xC3 gives 2 and 0xE2 gives 3, while a continuation byte
    // 0x80..0xBF or a byte from 0xF8 up gives 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits. For "ü", C3 BC: 0xC3 & 0x1F = 3, then (3<<6)|0x3C =
    // 0xFC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += '?';
      // Only the lead byte is skipped, so the bytes after it are read again as leads.
      ++i;
      continue;
    }
    out += byteOf(c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace lotto
