/*
 * Sets up what both kinds of index share, the header and the key generator built from it, and
 * picks the kind by the header's type number. The base part is complete before a subclass
 * constructor reads its data, so that constructor can use the header.
 */
#include "engine/index/spatial_index.h"

#include <cmath>

#include "engine/index/spatial_index_one_level.h"
#include "engine/index/spatial_index_two_level.h"

namespace {

constexpr double kMarginTolerance = 1e-5;

}  // namespace

bool SpatialIndexHeader::IsTiled() const {
  // The factor is a stored float, so a near value such as -1.000001 also counts as tiled.
  return std::fabs(double{m_fMarginFactor} - kTiledMarginFactor) < kMarginTolerance;
}

SpatialIndex::SpatialIndex(const SpatialIndexHeader& header)
    : m_header(header),
      m_generator(KeyLib::Box<KeyLib::PointLL>({header.m_nSouth, header.m_nWest},
                                               {header.m_nNorth, header.m_nEast}),
                  header.m_nShallowestLevel, header.m_nDeepestLevel, header.m_fMarginFactor,
                  header.IsTiled()) {}

std::unique_ptr<SpatialIndex> SpatialIndexCreator::CreateInstance(
    InputStream* pStream, const SpatialIndexHeader& header) {
  switch (header.m_nType) {
    case SpatialIndex::kOneLevel:
      return std::make_unique<SpatialIndexOneLevel>(pStream, header);
    case SpatialIndex::kTwoLevel:
      return std::make_unique<SpatialIndexTwoLevel>(pStream, header);
    default:
      return nullptr;
  }
}
