/*
 * Keeps the city centres of a reader in squares, so that repeated searches nearby need no new
 * query. Find picks the squares that a radius touches, reads those not yet held and gathers the
 * centres that fit the distance and the first letters of a name; NextNearest then hands them out
 * by rising distance. When Find returns false, the caller has to search in another way. Initials
 * are only a first sieve, so the caller still compares whole names through CityCenterReader.
 */
#include "city_centers.h"

#include <algorithm>
#include <tuple>

#include "common/attr/basic/attr_feature_id.h"
#include "common/geometry/bin_segment.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/reader/vesk_reader_impl.h"
#include "engine/search/nearest_cells.h"
#include "place_queries.h"
#include "quilo/geocoding/feature_types.h"
#include "utility/text/geocode_string_utils.h"

namespace {

constexpr int32_t kSquareSide = 1'000'000;
constexpr int32_t kColumns = 2 * BinPoint::kMaxX / kSquareSide;

// Room for some 40,000 names. One search can add three times as much.
constexpr size_t kMaxBytes = 1 << 20;
// A reach of 8 by 4 squares is still served, while one of 6 by 6 makes Find return false.
constexpr int32_t kMaxSquaresInReach = 32;
constexpr size_t kMaxEntriesInSquare = 4096;
// Charged for each square, even an empty one, so that searches in empty regions also reach the
// limit in time.
constexpr size_t kBytesPerSquare = 64;

// The shift makes the coordinate zero or more, so the division always rounds down. Without it, the
// squares on both sides of zero would share a number.
int32_t ColumnOf(BinPoint point) { return (point.m_nX + BinPoint::kMaxX) / kSquareSide; }
int32_t RowOf(BinPoint point) { return (point.m_nY + BinPoint::kMaxY) / kSquareSide; }

// Its east and north edges belong to the neighbours.
BinRectangle BoxOfSquare(int32_t nColumn, int32_t nRow) {
  const int32_t nWest = nColumn * kSquareSide - BinPoint::kMaxX;
  const int32_t nSouth = nRow * kSquareSide - BinPoint::kMaxY;
  // The bounds are inclusive, hence the minus 1: column 2 runs from 2,000,000 to 2,999,999 east of
  // the western limit.
  return {nWest, nSouth, nWest + kSquareSide - 1, nSouth + kSquareSide - 1};
}

// The first bytes of a text in one number, and the bits of it that they fill.
struct Initials {
  // LA becomes 0x414C with the mask 0xFFFF. LAS is 0x53414C, and under that mask it equals 0x414C,
  // so it begins with LA. An empty text has the mask 0 and fits every name.
  explicit Initials(std::string_view text) {
    for (size_t i = 0; i < std::min(text.size(), sizeof m_nBytes); ++i) {
      // The cast to unsigned char keeps bytes from 0x80 up, as in UTF-8 letters, from spreading
      // their sign into the higher bits.
      m_nBytes |= uint64_t{static_cast<unsigned char>(text[i])} << i * kBitsPerByte;
      m_nMask |= uint64_t{UINT8_MAX} << i * kBitsPerByte;
    }
  }

  uint64_t m_nBytes = 0;
  uint64_t m_nMask = 0;
};

// The standard heap puts the greatest element on top. Ordering by farther brings the nearest
// there, and the smaller id among equally near ones.
bool IsFarther(const CityCenterGrid::Hit& a, const CityCenterGrid::Hit& b) {
  return std::tie(b.m_nDistance, b.m_id) < std::tie(a.m_nDistance, a.m_id);
}

}  // namespace

// The keys belong to two types: a centre has its point and the id of its area, while the names are
// stored with the area.
CityCenterReader::CityCenterReader(const VeskReader& reader) : m_reader(reader) {
  const FeatType centerType = quilo::CityCenterType();
  const FeatType areaType = quilo::AdminType();
  m_nAreaIdKey = reader.GetAttrId(centerType, KivSymbol::ATTRNAME_FEATUREID);
  m_nPointKey = reader.GetAttrId(centerType, KivSymbol::SHAPE_POINT);
  m_nAdminInfoKey = reader.GetAttrId(areaType, KivSymbol::ATTRNAME_ADMIN_INFO);
  m_nZipCodeKey = reader.GetAttrId(areaType, KivSymbol::ATTRNAME_ZIP_CODE);
}

bool CityCenterReader::HasAttributes() const {
  return m_nAreaIdKey != kNoAttribute && m_nPointKey != kNoAttribute &&
         m_nAdminInfoKey != kNoAttribute && m_nZipCodeKey != kNoAttribute;
}

const AttrPoint* CityCenterReader::PointOf(FeatureId centerId) const {
  return m_reader.GetAttribute<AttrPoint>(centerId, m_nPointKey);
}

// Takes two steps, from the centre to its area's id and from there to the names.
const AttrAdminArea* CityCenterReader::AreaOf(FeatureId centerId) const {
  const auto* pAreaId = m_reader.GetAttribute<AttrFeatureId>(centerId, m_nAreaIdKey);
  return pAreaId ? m_reader.GetAttribute<AttrAdminArea>(pAreaId->GetFeatureId(), m_nAdminInfoKey)
                 : nullptr;
}

bool CityCenterGrid::Find(const CityCenterReader& centers, BinPoint point, uint32_t nRadius,
                          std::string_view cityPrefix) {
  // Hits of an earlier search are dropped even if this one fails. After a failure halfway, the
  // list holds only part of the hits and must not be used.
  m_vHits.clear();
  const std::optional<BinRectangle> reach = BoxOfReach(point, nRadius);
  if (!reach) return false;
  const int32_t nWest = ColumnOf(reach->m_ptMin), nEast = ColumnOf(reach->m_ptMax);
  const int32_t nSouth = RowOf(reach->m_ptMin), nNorth = RowOf(reach->m_ptMax);
  if ((nEast - nWest + 1) * (nNorth - nSouth + 1) > kMaxSquaresInReach) return false;
  // Done before the squares are visited and not between them, so a search never loses squares it
  // has just read.
  Trim();

  const Initials wanted(cityPrefix);
  for (int32_t nRow = nSouth; nRow <= nNorth; ++nRow) {
    for (int32_t nColumn = nWest; nColumn <= nEast; ++nColumn) {
      const Square& square = SquareAt(centers, nColumn, nRow);
      if (!square) return false;
      for (const Entry& entry : *square) {
        // The cheap tests come first, since the distance costs the most. Names are compared by
        // their first eight bytes at most, so a longer prefix can let wrong ones through.
        if ((entry.m_nInitials & wanted.m_nMask) != wanted.m_nBytes) continue;
        if (!reach->Contains(entry.m_point)) continue;
        // Cut to whole units: 500.9 becomes 500 and still passes a radius of 500.
        const auto nDistance = static_cast<uint32_t>(BinSegment(point, entry.m_point).EarthDist());
        if (nDistance <= nRadius) m_vHits.push_back({entry.m_id, nDistance});
      }
    }
  }
  // Building a heap costs less than sorting, which pays off when the caller stops after a few
  // hits.
  std::make_heap(m_vHits.begin(), m_vHits.end(), IsFarther);
  return true;
}

bool CityCenterGrid::NextNearest(Hit& hit) {
  if (m_vHits.empty()) return false;
  // Moves the nearest hit to the end of the list, where it can be taken off cheaply.
  std::pop_heap(m_vHits.begin(), m_vHits.end(), IsFarther);
  hit = m_vHits.back();
  m_vHits.pop_back();
  return true;
}

// Forgets all squares when they take too much memory, or when a file has opened that may add
// centres or their names.
void CityCenterGrid::Trim() {
  const uint32_t nRevision = m_reader.Impl().GetFileManager().GetRevision();
  if (m_nBytes <= kMaxBytes && nRevision == m_nRevision) return;
  m_squares.clear();
  m_nBytes = 0;
  m_nRevision = nRevision;
}

const CityCenterGrid::Square& CityCenterGrid::SquareAt(const CityCenterReader& centers,
                                                       int32_t nColumn, int32_t nRow) {
  // A reach that ends on the 180th meridian takes one column more, of the centres on its east edge.
  const int32_t nSquare = nRow * (kColumns + 1) + nColumn;
  // A square that could not be read is found here too, as an empty optional. It is not tried again
  // until Trim forgets it.
  if (const auto it = m_squares.find(nSquare); it != m_squares.end()) return it->second;
  Square square = ReadSquare(centers, BoxOfSquare(nColumn, nRow));
  m_nBytes += kBytesPerSquare + (square ? square->size() * sizeof(Entry) : 0);
  return m_squares.emplace(nSquare, std::move(square)).first->second;
}

CityCenterGrid::Square CityCenterGrid::ReadSquare(const CityCenterReader& centers,
                                                  const BinRectangle& box) const {
  // A set whose centres all lie on the square's edge must not be passed over.
  const BinRectangle wider(box.m_ptMin.m_nX - 1, box.m_ptMin.m_nY - 1, box.m_ptMax.m_nX + 1,
                           box.m_ptMax.m_nY + 1);
  ResultSet hits;
  if (m_reader.Query(hits, quilo::CityCenterType(), wider, KivSymbol::SHAPE_POINT, kEveryCityCenter,
                     quilo::kNoRegions) != VESK_OK) {
    return std::nullopt;
  }
  std::vector<Entry> vEntries;
  for (FeatureId id; quilo::NextHit(hits, id);) {
    BinPoint point;
    // Centres from the widened margin are dropped, so each is stored in exactly one square.
    if (!hits.GetGeometry(point) || !box.Contains(point)) continue;
    // One entry for each name of the area, so a prefix can match any of them. A centre may thus
    // come up twice in a search; NearestCities ignores the repeat, which has the same names and
    // distance.
    for (const AdminArea& area : quilo::Areas(centers.AreaOf(id))) {
      // A square that is too crowded is given up as a whole, since a part of it would lose cities
      // without notice.
      if (vEntries.size() == kMaxEntriesInSquare) return std::nullopt;
      const Initials initials(GeocodeStringUtils::StringToUpper(area.GetCity()));
      vEntries.push_back({initials.m_nBytes, point, id});
    }
  }
  // Frees the spare room, so the memory held comes close to what SquareAt counts from the size.
  vEntries.shrink_to_fit();
  return vEntries;
}
