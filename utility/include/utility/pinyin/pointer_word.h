// One UTF-8 character in place, within a text that the caller keeps alive.
#pragma once

#include <cstdint>
#include <string_view>

struct PointerWord {
  std::string_view View() const { return {pBytes, nLength}; }

  const char* pBytes = nullptr;
  uint8_t nLength = 0;
};

// The homophone key of a character that has none.
constexpr uint16_t kNoHomophone = 0xFFFF;
