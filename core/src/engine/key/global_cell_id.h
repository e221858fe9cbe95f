// A cell of the world-wide key space, named as a map tile is: column, row and level.

#pragma once

#include <cstdint>

class GlobalCellId {
 public:
  GlobalCellId() = default;
  GlobalCellId(int32_t nX, int32_t nY, int nLevel)
      : m_nX(nX), m_nY(nY), m_nLevel(static_cast<int8_t>(nLevel)) {}

  void SetCellId(int32_t nX, int32_t nY, int nLevel) { *this = GlobalCellId(nX, nY, nLevel); }

  int32_t GetX() const { return m_nX; }
  int32_t GetY() const { return m_nY; }
  int GetLevel() const { return m_nLevel; }

  bool IsValidId() const {
    return m_nLevel >= 0 && m_nLevel <= kDeepestValidLevel && m_nX >= 0 && m_nY >= 0;
  }

  // The root's parent is the default id, which is not valid.
  GlobalCellId GetParentId() const {
    return m_nLevel == 0 ? GlobalCellId() : GlobalCellId(m_nX >> 1, m_nY >> 1, m_nLevel - 1);
  }

  // North-west, north-east, south-west, south-east. False when the cell is too deep to divide.
  bool GetChildCellIds(GlobalCellId (&children)[4]) const {
    if (m_nLevel > kDeepestParentLevel) return false;
    for (uint32_t i = 0; i < 4; ++i) {
      children[i].SetCellId(Refine(m_nX, i % 2), Refine(m_nY, i / 2), m_nLevel + 1);
    }
    return true;
  }

  bool operator==(const GlobalCellId& other) const {
    return m_nX == other.m_nX && m_nY == other.m_nY && m_nLevel == other.m_nLevel;
  }
  bool operator!=(const GlobalCellId& other) const { return !(*this == other); }

 private:
  static constexpr int kDeepestValidLevel = 16;
  static constexpr int kDeepestParentLevel = 17;

  static int32_t Refine(int32_t nTile, uint32_t nHalf) {
    return static_cast<int32_t>(2 * static_cast<uint32_t>(nTile) + nHalf);
  }

  int32_t m_nX = -1;
  int32_t m_nY = -1;
  int8_t m_nLevel = -1;
};
