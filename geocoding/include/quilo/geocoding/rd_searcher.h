// Finds streets, house numbers and junctions in the map. It works on a reader that is lent to its
// caller, and is made for one lookup.
//
// A street is a feature with a name, an administrative area and a list of roads; the roads are the
// edges of the network, and carry the shapes and the house numbers. Unless it says otherwise, a
// search gives false only when a query cannot run or the map lacks the attributes that it needs.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/admin/house_number.h"
#include "common/geometry/meridian_boxes.h"
#include "quilo/geocoding/address_records.h"
#include "quilo/geocoding/road_query.h"
#include "quilo/geocoding/street_records.h"

class AttrMultiLanguageStreetAddress;
class AttrPolyline;
class StreetMatch;
class VeskReader;

// What ValidateStreetAddress gives.
constexpr int kValidationFailed = 0;  // a query failed, or the map has no address data
constexpr int kStreetUnknown = 100;
constexpr int kNumberNotPlaced = 101;  // the position, if written, is the middle of a road
constexpr int kNumberPlaced = 102;

class RdSearcher {
 public:
  explicit RdSearcher(VeskReader* pReader) : m_pReader(pReader) {}
  RdSearcher(const RdSearcher&) = delete;
  RdSearcher& operator=(const RdSearcher&) = delete;

  // Streets. Weak matches (see MatchStreetName) are returned only when there is no strong one.

  // Replaces the list by the streets of the query's place, in order.
  bool SearchStreet(const RoadQuery& query, std::vector<Street>& vStreets) const;
  // Appends the streets in a box, one for each name and city. The query's place is not used.
  bool SearchStreet(const RoadQuery& query, const BinRectangle& box,
                    std::vector<Street>& vStreets) const;
  // The same in boxes that together make one, as on both sides of the 180th meridian.
  bool SearchStreetInBoxes(const RoadQuery& query, const MeridianBoxes& boxes,
                           std::vector<Street>& vStreets) const;
  // For a text in which a house number may follow the street. `nStreetBytes` gets the length of
  // the street's part.
  bool SearchPrefixStreet(const RoadQuery& query, std::set<FeatureId>& streetIds,
                          int& nStreetBytes) const;

  // Gives the record the middle of the first road of a street that has a shape; false when there is
  // none. Without an id, the street is the one that the record names.
  bool GetStreetMiddleAddress(const FeatureId& streetId, StreetAddress* pAddress) const;
  bool GetStreetMiddleAddress(StreetAddress* pAddress) const;

  // Whether one of a road's names, of any kind, is this one.
  static bool IsSameRoad(const AttrMultiLanguageStreetAddress* pRoad, const std::string& strName,
                         bool bIgnoreCase);

  // House numbers. They are also sought on the roads that continue a street under its name.

  // Gives the record the position of its house number and the area on that side of the road. With
  // `bCheckAdmin`, sides in another state or city than the record's do not count.
  int ValidateStreetAddress(const FeatureId& streetId, StreetAddress* pAddress,
                            bool bCheckAdmin) const;
  // On the street that the record names, whose spelling it takes.
  int ValidateStreetAddress(StreetAddress* pAddress) const;
  bool ValidateStAddressInOneRd(const FeatureId& roadId, StreetAddress* pAddress,
                                bool bCheckAdmin) const;
  // `dFraction` gets how far along the range the number lies: halfway when it has only one.
  static bool IsInDoorNumberRange(const StreetAddress* pAddress, const HouseNumberRange& range,
                                  double& dFraction);
  // The point that far along a shape, but no nearer to an end than 14 metres.
  static bool GetDoorNumberLocation(const AttrPolyline* pShape, double dFraction, BinPoint& point);

  // Replaces the list by an entry for each road of the street, with the house numbers of the whole
  // connected stretch that it lies in. Stretches without numbers are left out.
  bool GetDoorNumberRange(const RoadQuery& query, std::vector<Road>& vRoads) const;

  // Finds a road of an area, from `startId` on, whose range holds the number, if possible among
  // numbers of its parity. False when there is none.
  bool MatchDoorNumberInNetwork(const FeatureId& startId, int nNumber, const Admin& admin,
                                const std::string& strStreet, FeatureId& roadId,
                                HouseNumberRange& range) const;
  // Replaces the lists by the stored points that have the first number of the text: as their own
  // first number, or as a later one. False when there are none.
  bool SearchPointAddress(const FeatureId& streetId, const std::string& strText,
                          std::vector<PointAddress>& vExact,
                          std::vector<PointAddress>& vOther) const;
  // Places the first number of the text along a road. Failing that it gives false, and the middle
  // of the street without a number.
  bool SearchDoorNumber(const FeatureId& streetId, const std::string& strText,
                        PointAddress& address) const;

  // Junctions. Roads that do not bear the query's street, letter for letter, are those that cross.

  // Replaces the list, in order. With an invalid id the streets are sought by name and place.
  bool GetCrossStreet(const CrossStreetQuery& query, const FeatureId& streetId,
                      std::vector<CrossStreet>& vJunctions) const;
  void GetCrossStreetByStId(const FeatureId& streetId, const CrossStreetQuery& query,
                            std::set<CrossStreet>& junctions) const;

  // Roads by their own names and areas. Lists and sets are added to.

  // Fills m_vRoadIds with the roads of the streets that the query finds; false when there are none.
  bool Search(const RoadQuery& query);
  // Whether a name begins with the street of the last Search.
  bool IsAccepted(const std::string& strName) const;
  // Each accepted name with each area, of all roads found (always true) or of one (always 0).
  bool GetRoads(std::vector<Road>& vRoads) const;
  int GetRoads(const FeatureId& roadId, std::vector<Road>& vRoads) const;
  // The same for the names that a matcher accepts. False only for a type that has no matcher.
  bool GetHighway(const std::string& strText, const Admin& admin, QueryType eType,
                  std::vector<Highway>& vHighways) const;
  int GetHighway(const std::string& strText, const Admin&, const StreetMatch* pMatch,
                 const FeatureId& roadId, std::vector<Highway>& vHighways) const;

  // From a road's "Admin Area", its "Street Name" and its "Address".
  void GetAdmin(const FeatureId& roadId, std::vector<Admin>& vAdmins) const;
  void GetStreetName(const FeatureId& roadId, std::set<std::string>& names) const;
  void GetAddress(const FeatureId& roadId, std::vector<Admin>& vAdmins,
                  std::set<std::string>& names) const;

  // The names, in upper case, of a text such as "%ON=ENG,Main St|Main Street%AN=ENG,Broadway".
  void ParseStreetName(const std::string& strTagged, std::set<std::string>& names) const;
  // The first alternative of the name behind one tag.
  void GetPartPage(const std::string& strTagged, const std::string& strTag,
                   const std::string& strEndMark, const std::string& strSeparator,
                   std::set<std::string>& names) const;
  // The pieces between any of the delimiters. Only the last is left out when it is empty.
  void SplitString(const std::string& strText, const std::string& strDelimiters,
                   std::vector<std::string>& vPieces) const;

  // Both are those of the last Search.
  std::vector<FeatureId> m_vRoadIds;
  std::string m_strSearchName;

 private:
  VeskReader* m_pReader;
};

enum DoorNumberFit : int { kNotInRange = 0, kOtherParity = 1, kSameParity = 2 };

// How a number fits the ranges under a road's official names. `range` gets the first that has its
// parity, else the last that holds it.
DoorNumberFit CheckDoorNumberInEdge(const AttrMultiLanguageStreetAddress* pRoad, int nNumber,
                                    HouseNumberRange& range);
