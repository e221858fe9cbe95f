// The root of the queries that address search hands to its searchers. Those that reach the map
// travel as the text pattern of an attribute query, which the attribute's plugin reads back.
// Queries are plain values made for one search.
#pragma once

#include <cstdint>
#include <string>

#include "common/geometry/bin_rectangle.h"

// How names are to be compared. The numbers are part of the text forms.
enum class QueryType : int32_t { kExact = 1, kPrefix = 2, kFuzzy = 3 };

class BaseQuery {
 public:
  static constexpr int32_t kNoLimit = -1;

  virtual ~BaseQuery() = default;

  virtual std::string ToQuery() const = 0;
  // False, with nothing changed, for a null text or one with the wrong number of fields.
  virtual bool ParseQuery(const char* szText) = 0;

  void SetBox(const BinRectangle& box) { m_box = box; }

  QueryType m_eType;
  BinRectangle m_box;           // both corners unset until SetBox
  int32_t m_nLimit = kNoLimit;  // the most results wanted; no text form carries it

 protected:
  explicit BaseQuery(QueryType eType) : m_eType(eType) {}
};
