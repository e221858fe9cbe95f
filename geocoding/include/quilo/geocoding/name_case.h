// How the services tell that a name of the map is a text they were given. They upper-case what they
// are given, while a map may store its names in mixed case, so the two meet in upper case. Each
// function compares both texts as ToUpperUTF8 leaves them, a byte at a time and without copying
// either; any thread may use them.
#pragma once

#include <algorithm>
#include <string_view>

#include "common/text/utf8_case.h"

inline unsigned char AsciiInUpperCase(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Below, at or above 0 as the first text sorts before, with or after the second, byte by byte as
// std::string compares them.
inline int CompareInUpperCase(std::string_view a, std::string_view b) {
  const size_t nShorter = std::min(a.size(), b.size());
  size_t i = 0;
  // Most names are ASCII, which is quicker to upper-case alone. After ASCII a walk is where a new
  // one starts.
  for (; i < nShorter; ++i) {
    const auto cA = static_cast<unsigned char>(a[i]), cB = static_cast<unsigned char>(b[i]);
    if (cA > 0x7F || cB > 0x7F) break;
    if (cA == cB) continue;
    const unsigned char nUpperA = AsciiInUpperCase(cA), nUpperB = AsciiInUpperCase(cB);
    if (nUpperA != nUpperB) return nUpperA < nUpperB ? -1 : 1;
  }
  Utf8CaseWalk walkA, walkB;
  for (; i < nShorter; ++i) {
    const unsigned char cA = walkA.ToUpper(static_cast<unsigned char>(a[i]));
    const unsigned char cB = walkB.ToUpper(static_cast<unsigned char>(b[i]));
    if (cA != cB) return cA < cB ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Most names that differ do so in a plain letter, and most that are alike are alike byte for byte.
inline bool EqualInUpperCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto cA = static_cast<unsigned char>(a[i]), cB = static_cast<unsigned char>(b[i]);
    if (cA == cB) continue;
    // The case of a later byte of a character depends on the bytes before it.
    if (cA > 0x7F || cB > 0x7F) return CompareInUpperCase(a, b) == 0;
    if (AsciiInUpperCase(cA) != AsciiInUpperCase(cB)) return false;
  }
  return true;
}

inline bool BeginsInUpperCase(std::string_view strName, std::string_view strText) {
  return strName.size() >= strText.size() &&
         EqualInUpperCase(strName.substr(0, strText.size()), strText);
}
