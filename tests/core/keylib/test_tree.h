// Key trees for the tests of KeyLib.

#pragma once

#include <gtest/gtest.h>

#include "keylib/key_handle.h"

namespace test {

constexpr int kTreeSide = 1024;

// A tree over the box, with the resolution of a stored index unless told otherwise.
inline KeyLib::KeyHandle MakeTreeOver(
    const KeyLib::KeyBox& box, int nShallowest, int nDeepest, double dResolution = 1 << 20,
    KeyLib::CellOrdering eOrdering = KeyLib::CellOrdering::kHilbert) {
  KeyLib::KeyHandle pHandle;
  EXPECT_EQ(KeyLib::keyNewHandle(pHandle, 0, dResolution, nDeepest, false), KeyLib::kSuccess);
  EXPECT_EQ(KeyLib::keyNewClass2d(*pHandle, 0, box, 0, nShallowest, nDeepest, eOrdering, {}),
            KeyLib::kSuccess);
  return pHandle;
}

// A tree over the square from the origin to kTreeSide.
inline KeyLib::KeyHandle MakeTree(int nShallowest, int nDeepest, double dResolution = 1 << 20,
                                  KeyLib::CellOrdering eOrdering = KeyLib::CellOrdering::kHilbert) {
  return MakeTreeOver({{0, 0}, {kTreeSide, kTreeSide}}, nShallowest, nDeepest, dResolution,
                      eOrdering);
}

}  // namespace test
