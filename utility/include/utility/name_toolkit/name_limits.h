// What the name codecs take for damage.
#pragma once

#include <cstdint>

// A word's key may take one bit or none, so the size of a record does not bound that of its name.
constexpr uint32_t kMaxNameWords = 1024;
