// One turn restriction at one end of a road. In memory it is the same word as in a map file.
#pragma once

#include <cstdint>

struct Restriction {
  static constexpr uint32_t kStoredBits = 32;

  // Whether it lifts a ban instead of imposing one.
  bool IsUnblocking() const { return m_nType == 5 || m_nType == 6; }

  uint32_t m_nKind : 2;
  // Shared by the roads that take part, and the key of the restriction's time rules.
  uint32_t m_nId : 25;
  uint32_t m_nType : 4;
  uint32_t m_bTimeDependent : 1;
};
static_assert(sizeof(Restriction) == sizeof(uint32_t));
