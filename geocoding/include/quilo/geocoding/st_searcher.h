// Finds the streets of one administrative area by name, and reads street features. It works on a
// reader that is lent to its caller, and is made for one lookup.
#pragma once

#include <vector>

#include "quilo/geocoding/street_records.h"
#include "utility/text/street_query.h"

class VeskReader;

class StSearcher {
 public:
  explicit StSearcher(VeskReader* pReader) : m_pReader(pReader) {}

  // Fills m_vIds with the matches that lie in the query's area or in none; false when there are
  // none.
  bool Search(const StreetQuery& query);
  // Replaces the list by the matches in the query's area, in order and without their ids. An area
  // that has several sets of names yields none. False when the query cannot run.
  bool SearchStreet(const StreetQuery& query, std::vector<Street>& vStreets) const;

  // Appends a street's roads; false when it has no list of them.
  bool GetRdIds(const FeatureId& streetId, std::vector<FeatureId>& vRoadIds) const;
  // Sets the name and the area, not the id. False when the area is not known.
  bool GetStreet(const FeatureId& streetId, Street& street) const;
  // Appends those of m_vIds. Always true.
  bool GetStreets(std::vector<Street>& vStreets) const;

  std::vector<FeatureId> m_vIds;

 private:
  VeskReader* m_pReader;
};
