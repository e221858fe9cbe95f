#include "support/engine/point_map.h"

#include <algorithm>
#include <cstdlib>

namespace test {

PointMap::PointMap(const SetSpec& description, const AttributeIndexLayout& layout,
                   uint32_t nFeatures)
    : m_coverage(description.m_coverage) {
  SetWriter& empty = m_writer.AddSet(description);
  empty.AddAttribute(CodeAttribute("Code"));
  empty.AddAttribute(PointAttribute());

  SetWriter& set = m_writer.AddSet(description);
  const int nShape = set.AddAttribute(PointAttribute());
  const int nCode = set.AddAttribute(CodeAttribute("Code"));
  set.Attribute(nCode).m_indexLayout = layout;

  std::mt19937 random(nFeatures);
  m_vFeatures.resize(nFeatures);
  for (uint32_t i = 0; i < nFeatures; ++i) {
    Feature& feature = m_vFeatures[i];
    feature.m_point = RandomPoint(random);
    if (i != 0 && random() % 4 == 0) {
      const BinPoint neighbour = m_vFeatures[random() % i].m_point;
      const int32_t nSouthward = random() % 2 == 0 ? 0 : random() % 3000;
      feature.m_point = {neighbour.m_nX,
                         std::max(neighbour.m_nY - nSouthward, m_coverage.m_ptMin.m_nY)};
    }
    if (i % kEdgeEvery == kEdgeEvery - 1) MoveOntoEdge(set.Keys(), i / kEdgeEvery, feature.m_point);
    for (uint32_t nKey = 1; nKey <= kCodeCount; ++nKey) {
      if (random() % (nKey * nKey + 1) == 0) feature.m_vCodes.push_back(nKey);
    }
    set.AddFeature(feature.m_point);
    set.Put(i, nShape, EncodePoint(feature.m_point));
    if (!feature.m_vCodes.empty()) set.Put(i, nCode, EncodeCode(i), feature.m_vCodes);
  }

  for (uint32_t i = 0; i < nFeatures; ++i) {
    m_vFeatures[i].m_id = set.Id(i);
    m_vFeatures[i].m_nKey = set.KeyOf(i);
  }
  std::sort(m_vFeatures.begin(), m_vFeatures.end(),
            [](const Feature& a, const Feature& b) { return a.m_id < b.m_id; });
  m_file = m_writer.Build();
}

// West, east, south or north by the number. A point that the squaring of the key space leaves
// without a key stays where it was.
void PointMap::MoveOntoEdge(const SpatialKeyGenerator& keys, uint32_t nEdge,
                            BinPoint& point) const {
  BinPoint moved = point;
  switch (nEdge % 4) {
    case 0:
      moved.m_nX = m_coverage.m_ptMin.m_nX;
      break;
    case 1:
      moved.m_nX = m_coverage.m_ptMax.m_nX;
      break;
    case 2:
      moved.m_nY = m_coverage.m_ptMin.m_nY;
      break;
    default:
      moved.m_nY = m_coverage.m_ptMax.m_nY;
      break;
  }
  if (keys.IndexKey(moved) != kNoSpatialKey) point = moved;
}

BinPoint PointMap::RandomPoint(std::mt19937& random) const {
  constexpr int32_t kFullCircle = 2 * BinPoint::kMaxX;
  const auto [nWidth, nHeight] = m_coverage.m_ptMax - m_coverage.m_ptMin;
  const int32_t nX = m_coverage.m_ptMin.m_nX +
                     random() % std::max<int64_t>(nWidth + (nWidth < 0 ? kFullCircle : 0), 1);
  const int32_t nY = m_coverage.m_ptMin.m_nY + random() % std::max<int64_t>(nHeight, 1);
  return {nX > BinPoint::kMaxX ? nX - kFullCircle : nX, nY};
}

BinRectangle PointMap::RandomBox(std::mt19937& random) const {
  const BinPoint center = RandomPoint(random);
  const auto [nWidth, nHeight] = m_coverage.m_ptMax - m_coverage.m_ptMin;
  const int32_t nReach = (nHeight > 0 ? nHeight : std::abs(nWidth)) >> random() % 7;
  return {center.m_nX - nReach, center.m_nY - nReach / 2, center.m_nX + nReach,
          center.m_nY + nReach / 2};
}

}  // namespace test
