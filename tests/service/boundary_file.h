// Writes "cn_boundary.dat".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/common/bit_writer.h"
#include "support/common/fuzz_seeds.h"

constexpr int32_t kDegree = 100000;

struct Corner {
  int32_t nLat;
  int32_t nLon;
};

struct State {
  std::string strName;
  std::vector<Corner> vRing;  // whole degrees
};

// Each ring needs at least one corner, since the box starts from the first, and a name's length
// has to fit in one byte.
inline test::Bytes BoundaryFile(const std::vector<State>& vStates) {
  test::BitWriter names, boxes, shapes;
  uint32_t nId = 40;
  for (const auto& [strName, vRing] : vStates) {
    names.U16(nId++).U8(strName.size()).U8(3).U64(0).Text(strName).Text("2nd");
    Corner min = vRing[0], max = vRing[0];
    shapes.U32(vRing.size());
    for (const Corner corner : vRing) {
      shapes.I32(corner.nLat * kDegree).I32(corner.nLon * kDegree);
      min = {std::min(min.nLat, corner.nLat), std::min(min.nLon, corner.nLon)};
      max = {std::max(max.nLat, corner.nLat), std::max(max.nLon, corner.nLon)};
    }
    // A ring of {25, 115}, {35, 115} and {30, 125} gives the box 25, 115, 35, 125, times kDegree.
    for (const int32_t n : {min.nLat, min.nLon, max.nLat, max.nLon}) boxes.I32(n * kDegree);
    boxes.U64(0);
  }
  // The names start at byte 88: 2 for "BD", 2 for the count, 16 for four numbers and 68 zeros. The
  // boxes follow the names, and the shapes follow the boxes.
  const uint32_t nBoxes = 88 + names.Data().size();
  test::BitWriter file;
  file.Text("BD").U16(vStates.size()).U32(0).U32(nBoxes).U32(0).U32(nBoxes + boxes.Data().size());
  file.Append(test::Bytes(68)).Append(names).Append(boxes).Append(shapes);
  test::KeepSeed("regions", file.Data());
  return file.Data();
}
