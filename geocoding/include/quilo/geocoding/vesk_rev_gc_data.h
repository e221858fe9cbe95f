// A road near the position of a reverse search: what the map says of it, and what the engine works
// out. A record owns all that it holds. A road that lacks an attribute keeps the defaults below.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/geo_point.h"
#include "common/geometry/lat_lon.h"
#include "engine/file/attribute_key.h"

class ResultSet;
class VeskReader;

class VeskRevGCData {
 public:
  // The keys of the roads' attributes. They hold as long as the reader is borrowed.
  struct AttrIds {
    int m_idRFAddress = kNoAttribute;
    int m_idRFRouteAttr = kNoAttribute;
    int m_idRFShape = kNoAttribute;
  };

  static constexpr int32_t kDefaultRoadType = 15;
  static constexpr int32_t kDefaultSubRoadType = 1;
  static constexpr int32_t kDefaultTrafficFlow = 4;

  // Looks the keys up. False when the roads have no addresses or no route attributes.
  static bool Initialize(VeskReader* pReader, AttrIds& ids);

  explicit VeskRevGCData(const AttrIds& ids) : m_ids(ids) {}
  VeskRevGCData(const VeskRevGCData& other) : m_ids(other.m_ids) { CopyData(other); }
  VeskRevGCData& operator=(const VeskRevGCData& other);
  // Copies all but the cross street, the heading and the feature id.
  void CopyData(const VeskRevGCData& other);

  // Reads everything about the current hit of a query. Always true.
  bool Read(VeskReader* pReader, ResultSet& hit);
  // The same piece by piece, once m_featureId is set. The address is the name and the area.
  void ReadRouteAttr(VeskReader* pReader);
  void ReadRoadAddress(VeskReader* pReader);
  void ReadRoadShape(ResultSet& hit);

  bool NoStreetName() const { return m_strStreetName.empty(); }

  // The shape in degrees. `pPoints` has room for m_nPointCount.
  void GetVKDoublePointArray(VK_DOUBLE_POINT* pPoints) const;
  void GetDoublePointVec(std::vector<BaseDoubleLatLon>& vPoints) const;

  int32_t m_nRoadType = kDefaultRoadType;
  int32_t m_nSubRoadType = kDefaultSubRoadType;
  std::string m_strStreetName;
  std::string m_strCrossStreet;
  std::unique_ptr<BaseIntLatLon[]> m_pPoints;  // null without a shape
  int32_t m_nPointCount = 0;
  std::string m_strHouseNumber;  // never found
  int32_t m_nSpeedCategory = 0;
  int32_t m_nTrafficFlow = kDefaultTrafficFlow;
  std::string m_strCity;
  std::string m_strState;
  std::string m_strCountry;
  BaseDoubleLatLon m_ptNearest;
  double m_dDistanceKm = 0;
  double m_dDistance = 0;  // in metres
  int32_t m_nHeading = 0;  // the compass bearing of the nearest segment plus 90: from 1 to 360
  FeatureId m_featureId;

 private:
  void ResizeShape(int32_t nPointCount);

  AttrIds m_ids;
};
