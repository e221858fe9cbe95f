// How a map file comes to be opened. A group file stores the first two kinds.
#pragma once

#include <cstdint>

enum class VeskFileKind : uint16_t {
  kMember = 0,        // together with its group
  kTaggedMember = 1,  // when a reader needs it
  kSingle = 2,
};
