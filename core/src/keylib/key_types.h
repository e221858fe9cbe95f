// The vocabulary of KeyLib, the library that numbers the cells of a quad tree over a square key
// space: keys, points and boxes in that space, and the result codes of its searches.

#pragma once

#include <algorithm>
#include <cstdint>

namespace KeyLib {

using Key = uint64_t;

constexpr Key kNoKey = ~Key{0};

// A code of kFirstStopCode or more ends a tree walk and travels up unchanged.
constexpr int kSuccess = 0;
constexpr int kFirstStopCode = 100;
constexpr int kOutOfMemory = 101;
constexpr int kBadGeometry = 102;  // a point outside the key box, or a ring along a midline
constexpr int kOutOfBounds = 103;
constexpr int kKeyNotFound = 104;
constexpr int KEY_CELL_FOUND = 105;
constexpr int GLOBAL_ID_FOUND = 201;

// Coordinates and margins stay within this bound, so the sum or difference of any two fits an int.
constexpr int32_t kMaxCoordinate = (1 << 30) - 1;

constexpr int32_t ClampCoordinate(int64_t nValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(nValue, -kMaxCoordinate, kMaxCoordinate));
}

// The same for a computed value, which is truncated. What is not a number becomes 0.
constexpr int32_t TruncateCoordinate(double dValue) {
  if (dValue != dValue) return 0;
  return static_cast<int32_t>(std::clamp<double>(dValue, -kMaxCoordinate, kMaxCoordinate));
}

// In millionths of a degree: y is the latitude, x runs eastward from the key space's west edge.
struct KeyPoint {
  int32_t x = 0;
  int32_t y = 0;
};

constexpr bool operator==(KeyPoint a, KeyPoint b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(KeyPoint a, KeyPoint b) { return !(a == b); }

constexpr KeyPoint Transposed(KeyPoint point) { return {point.y, point.x}; }

// A closed box.
struct KeyBox {
  KeyPoint min;
  KeyPoint max;

  constexpr int64_t Width() const { return int64_t{max.x} - min.x; }
  constexpr int64_t Height() const { return int64_t{max.y} - min.y; }
  constexpr int64_t Perimeter() const { return 2 * (Width() + Height()); }

  constexpr bool Contains(KeyPoint point) const {
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
  }
  constexpr bool Contains(const KeyBox& box) const {
    return min.x <= box.min.x && box.max.x <= max.x && min.y <= box.min.y && box.max.y <= max.y;
  }
};

// The keys from `first` to `last`, both included.
struct Range {
  Key first = 0;
  Key last = 0;
};

constexpr Range kAllKeys{0, kNoKey};

constexpr bool operator==(const Range& a, const Range& b) {
  return a.first == b.first && a.last == b.last;
}
constexpr bool operator!=(const Range& a, const Range& b) { return !(a == b); }
constexpr bool operator<(const Range& a, const Range& b) {
  return a.first != b.first ? a.first < b.first : a.last < b.last;
}

}  // namespace KeyLib
