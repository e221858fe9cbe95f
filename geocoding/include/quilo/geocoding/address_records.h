// The plain values that cross the boundary of the geocoding service. Latitudes and longitudes are
// in hundred-thousandths of a degree, and countries are three-letter codes.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "common/geometry/lat_lon.h"

struct DoorNumberRange {
  std::string m_strLow;
  std::string m_strHigh;
};

// A house number on a street.
struct StreetAddress {
  enum MatchType : int32_t {
    kMatchingPoint = 0,  // a point address with the number asked for
    kOnRoad = 1,         // the number, placed along a road
    kOtherPoint = 2,     // another point address of the street
  };

  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
  std::string m_strHouseNumber;
  std::string m_strStreet;
  std::string m_strCity;
  std::string m_strSubCity;
  std::string m_strState;
  std::string m_strCountry;
  int32_t m_nMatchType = kMatchingPoint;
  DoorNumberRange m_doorRange;
};

// A city with its centre.
struct CityCenterAddress {
  static constexpr int32_t kCityCenter = 4;

  // Cities of the same names are equivalent, wherever they lie.
  bool operator<(const CityCenterAddress& other) const {
    return std::tie(m_strCountry, m_strState, m_strCity) <
           std::tie(other.m_strCountry, other.m_strState, other.m_strCity);
  }

  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
  int32_t m_nType = 0;
  std::string m_strCity;
  std::string m_strState;
  std::string m_strPostalCode;  // only from a search by postal code
  std::string m_strCountry;
};

struct tagAirportInfo {
  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
  std::string m_strCode;
  std::string m_strName;
  std::string m_strCity;
  std::string m_strState;
};

namespace quilo {

// A place that a place line may mean.
struct AdminCenter {
  enum Type : int32_t { kUntyped = 0, kPostalCode = 1, kCity = 2 };

  AdminCenter() = default;
  explicit AdminCenter(std::string strPostalCode)
      : m_strPostalCode(std::move(strPostalCode)), m_nType(kPostalCode) {}
  AdminCenter(std::string strCity, std::string strState, std::string strCountry)
      : m_strCity(std::move(strCity)),
        m_strState(std::move(strState)),
        m_strCountry(std::move(strCountry)),
        m_nType(kCity) {}

  // By type: "city, state, country", the postal code, or "city, state".
  std::string GetDisplayString() const;

  std::string m_strCity;
  std::string m_strState;
  std::string m_strPostalCode;
  std::string m_strCountry;
  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
  int32_t m_nType = kUntyped;
};

// An address taken apart.
struct CombinedAddress {
  std::string m_strHouseNumber;
  std::string m_strStreet;
  std::string m_strCrossStreet;
  std::string m_strCity;
  std::string m_strSubCity;
  std::string m_strState;
  std::string m_strPostalCode;
  std::string m_strCountry;
  DoorNumberRange m_doorRange;
  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
};

// Both the request of an address search and each of its results.
struct FullAddress {
  std::string m_strLine1;      // house number, street, and a cross street after "AT", "@" or "AND"
  std::string m_strLine2;      // city, state and postal code
  BaseIntLatLon m_latLon;      // of a request: where the user is
  std::string m_strCountry;    // of a request: may be empty
  CombinedAddress m_combined;  // of a result
};

// Writes the two lines of a result, which are empty so far, from its parts.
void ConstructTwoBoxString(FullAddress& address);

}  // namespace quilo
