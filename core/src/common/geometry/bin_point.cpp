/*
 * Sets a point from degrees or text by way of the integer FromLatLon, which does the clamping, and
 * converts it to and from Mercator in place.
 */
#include "common/geometry/bin_point.h"

#include <algorithm>

#include "common/geometry/mercator_conversion.h"
#include "io/decimal_text.h"

void BinPoint::FromLatLon(int nLat, int nLon) {
  m_nX = std::clamp(nLon, -kMaxX, kMaxX);
  m_nY = std::clamp(nLat, -kMaxY, kMaxY);
}

void BinPoint::FromLatLon(double dLat, double dLon) {
  FromLatLon(RoundToInt32(dLat * kUnitsPerDegree), RoundToInt32(dLon * kUnitsPerDegree));
}

void BinPoint::FromLatLon(const std::string& strLat, const std::string& strLon) {
  FromLatLon(LeadingDecimal(strLat.c_str()), LeadingDecimal(strLon.c_str()));
}

void BinPoint::Project() {
  // Assigned directly, as FromLatLon would clamp: half the equator is about 200 million
  // decimetres, more than kMaxX. Until Unproject, GetLongitude and GetLatitude do not give
  // degrees.
  m_nX = MercatorConversion::EarthLonToMercatorStd(GetLongitude());
  m_nY = MercatorConversion::EarthLatToMercatorStd(GetLatitude());
}

void BinPoint::Unproject() {
  FromLatLon(MercatorConversion::MercatorToEarthLatStd(m_nY),
             MercatorConversion::MercatorToEarthLonStd(m_nX));
}
