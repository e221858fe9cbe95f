/*
 * Reads and writes points, point lists, polygons and bounding boxes as decimal coordinates,
 * latitude before longitude. The same separator stands inside a point and between points, so a
 * list is read by pairing up its values. A box is read as such a list with exactly two points, and
 * a polygon as rings divided by a separator of its own. Conversion of a list to BinPoint goes
 * through the conversion of a single point.
 */
#include "utility/kiv/kiv_shapes.h"

#include <utility>

#include "common/kiv/kiv_symbol.h"
#include "io/decimal_text.h"
#include "kiv_fields.h"

namespace {

constexpr char kCoordinateSeparator = KivSymbol::CHAR_NEW_DELIM_LATLON;
constexpr int kSignificantDigits = 10;

}  // namespace

bool KivPoint::FromString(const char* pText, uint32_t nLength) {
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kCoordinateSeparator);
  // Values after the second are ignored.
  if (vFields.size() < 2) return false;
  m_dLatitude = vFields[0].ToDouble();
  m_dLongitude = vFields[1].ToDouble();
  return true;
}

std::string KivPoint::ToString() const {
  return DecimalText(m_dLatitude, kSignificantDigits) + kCoordinateSeparator +
         DecimalText(m_dLongitude, kSignificantDigits);
}

BinPoint KivPoint::ToBinPoint() const {
  BinPoint point;
  point.FromLatLon(m_dLatitude, m_dLongitude);
  return point;
}

KivMultiPoints::KivMultiPoints(const BinPoint* pPoints, uint32_t nCount)
    : m_vPoints(pPoints, pPoints + nCount) {}

bool KivMultiPoints::FromString(const char* pText, uint32_t nLength) {
  const std::vector<KivString> vFields = SplitFields({pText, nLength}, kCoordinateSeparator);
  // Values are taken two at a time, so four make two points and an odd count can't be paired. The
  // check comes before Reset, so a refused text leaves the old points in place.
  if (vFields.size() % 2 != 0) return false;
  Reset();
  for (size_t i = 0; i < vFields.size(); i += 2) {
    m_vPoints.emplace_back(vFields[i].ToDouble(), vFields[i + 1].ToDouble());
  }
  return true;
}

std::string KivMultiPoints::ToString() const {
  return JoinRecords(m_vPoints, kCoordinateSeparator);
}

const KivPoint* KivMultiPoints::GetPoint(uint32_t nIndex) const {
  return ItemOrNull(m_vPoints, nIndex);
}

std::vector<BinPoint> KivMultiPoints::ToBinPoints() const {
  std::vector<BinPoint> vPoints;
  vPoints.reserve(m_vPoints.size());
  for (const KivPoint& point : m_vPoints) vPoints.push_back(point.ToBinPoint());
  return vPoints;
}

void KivMultiPoints::AddPoints(const KivMultiPoints& other) {
  // By index, since `other` may be this list.
  const size_t nCount = other.m_vPoints.size();
  // The count was fixed before the loop, so a list of three points added to itself ends with six.
  for (size_t i = 0; i < nCount; ++i) m_vPoints.push_back(other.m_vPoints[i]);
}

bool KivLinearRing::SetLinearRing(const KivMultiPoints& points) {
  // Assigns through the base class, since the argument is a plain point list and not a ring.
  KivMultiPoints::operator=(points);
  return true;
}

// Sums the cross products of neighbouring points, with longitude as x and latitude as y, which
// gives twice the signed area. It is negative for clockwise rings: the longitude and latitude
// pairs (0,0), (0,1), (1,1) sum to -1.
bool KivLinearRing::IsClockwise() const {
  const uint32_t nCount = GetPointCount();
  double dTwiceArea = 0;
  for (uint32_t i = 0; i < nCount; ++i) {
    const KivPoint& from = *GetPoint(i);
    // The modulo closes the ring from the last point to the first. If the first point is repeated
    // at the end, that step adds zero.
    const KivPoint& to = *GetPoint((i + 1) % nCount);
    dTwiceArea += from.GetLongitude() * to.GetLatitude() - to.GetLongitude() * from.GetLatitude();
  }
  // A ring without area, such as an empty one, counts as clockwise.
  return dTwiceArea <= 0;
}

bool KivPolygon::FromString(const char* pText, uint32_t nLength) {
  return ReadRecords({pText, nLength}, KivSymbol::CHAR_DELIM_VERTICAL, m_vRings);
}

std::string KivPolygon::ToString() const {
  return JoinRecords(m_vRings, KivSymbol::CHAR_DELIM_VERTICAL);
}

KivLinearRing* KivPolygon::GetLinearRing(uint32_t nIndex) { return ItemOrNull(m_vRings, nIndex); }

const KivLinearRing* KivPolygon::GetLinearRing(uint32_t nIndex) const {
  return ItemOrNull(m_vRings, nIndex);
}

bool KivPolygon::AddLinearRing(const KivMultiPoints& points) {
  KivLinearRing ring;
  ring.SetLinearRing(points);
  m_vRings.push_back(std::move(ring));
  return true;
}

bool KivBoundingBox::FromString(const char* pText, uint32_t nLength) {
  KivMultiPoints corners;
  // Reading into a local list leaves both corners unchanged on failure, and the count of two makes
  // both GetPoint calls below valid.
  if (!corners.FromString(pText, nLength) || corners.GetPointCount() != 2) return false;
  m_lower = *corners.GetPoint(0);
  m_upper = *corners.GetPoint(1);
  return true;
}

std::string KivBoundingBox::ToString() const {
  return m_lower.ToString() + kCoordinateSeparator + m_upper.ToString();
}
