// Loads and stores of the little-endian numbers in map files, at any alignment.
#pragma once

#include <cstring>
#include <type_traits>

#include "common/base/types.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stored numbers are copied unchanged");

template <class T>
T LoadLittleEndian(const BYTE* pSource) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, pSource, sizeof value);
  return value;
}

template <class T>
void StoreLittleEndian(BYTE* pTarget, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(pTarget, &value, sizeof value);
}
