// Escapes the six characters that the Kiv text form reserves, and brings them back.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

class KivPreCoder {
 public:
  // The reserved characters and, at the same index, their escapes.
  static constexpr const char* OLD_ESC_TABLE[] = {"\\", "=", "|", "'", "(", ")"};
  static constexpr const char* NEW_ESC_TABLE[] = {"\\1", "\\2", "\\3", "\\4", "\\5", "\\6"};

  static constexpr uint32_t OldTableSize() { return std::size(OLD_ESC_TABLE); }
  static constexpr uint32_t NewTableSize() { return std::size(NEW_ESC_TABLE); }

  static void Encode(std::string& strText);
  // False at a backslash that starts no escape; the text is then restored only up to there.
  static bool Restore(std::string& strText);
};
