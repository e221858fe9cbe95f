// What a single byte of UTF-8 text tells, whatever the locale.
#pragma once

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

// The bytes of the character that starts with this one. Malformed text may not have that many.
constexpr int Utf8CharLength(unsigned char nLead) {
  if (nLead < 0x80) return 1;
  if (nLead < 0xE0) return 2;
  return nLead < 0xF0 ? 3 : 4;
}
