// The city centres of a map, and a reader's memory of where they lie.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/attr/address/attr_admin_area.h"
#include "common/attr/shape/attr_point.h"
#include "common/base/feature_id.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/reader/reader_memo.h"

class VeskReader;

// The index of the city centres files all of them under this one key.
inline constexpr char kEveryCityCenter[] = "1";

// Reads centres with a borrowed reader. A value is null for a centre that lacks it.
class CityCenterReader {
 public:
  explicit CityCenterReader(const VeskReader& reader);

  bool HasAttributes() const;

  const AttrPoint* PointOf(FeatureId centerId) const;
  const AttrAdminArea* AreaOf(FeatureId centerId) const;

 private:
  const VeskReader& m_reader;
  int m_nAreaIdKey;
  int m_nPointKey;
  int m_nAdminInfoKey;
  int m_nZipCodeKey;
};

// Holds the position and the first letters of each centre, in squares of one degree that are read
// when a search first reaches them. A search by name then decodes only the few centres that may
// match, instead of the hundreds that are in reach. It belongs to one reader.
class CityCenterGrid final : public ReaderMemo {
 public:
  struct Hit {
    FeatureId m_id;
    uint32_t m_nDistance = 0;  // in whole metres
  };

  explicit CityCenterGrid(VeskReader& reader) : m_reader(reader) {}

  // Starts a search for the centres in reach that may have a name with the prefix, which is in
  // upper case. False when the reach is too wide or too crowded for the grid.
  bool Find(const CityCenterReader& centers, BinPoint point, uint32_t nRadius,
            std::string_view cityPrefix);
  // Equally near centres come in the order of their ids. One with several names may come again.
  bool NextNearest(Hit& hit);

 private:
  // One name of one centre.
  struct Entry {
    uint64_t m_nInitials;
    BinPoint m_point;
    FeatureId m_id;
  };
  // Empty for a square that holds too many, or could not be queried.
  using Square = std::optional<std::vector<Entry>>;

  void Trim();
  const Square& SquareAt(const CityCenterReader& centers, int32_t nColumn, int32_t nRow);
  Square ReadSquare(const CityCenterReader& centers, const BinRectangle& box) const;

  VeskReader& m_reader;
  std::unordered_map<int32_t, Square> m_squares;
  size_t m_nBytes = 0;
  uint32_t m_nRevision = 0;  // of the open files, when the squares were read
  std::vector<Hit> m_vHits;  // a heap with the nearest on top
};
