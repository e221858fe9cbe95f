// The plain values in which the street and road searchers answer.
#pragma once

#include <string>
#include <tuple>

#include "common/admin/admin.h"
#include "common/base/feature_id.h"
#include "common/geometry/bin_point.h"

// Names in the order of their upper-case forms, which does not depend on how the map spells them.
// Names alike but for their case come in the order of their bytes, so only equal names tie.
bool NameBefore(const std::string& strA, const std::string& strB);

struct Street {
  // The id takes no part, so a set keeps one street of each name in each area.
  bool operator<(const Street& other) const {
    if (m_strName != other.m_strName) return NameBefore(m_strName, other.m_strName);
    return m_admin < other.m_admin;
  }

  std::string m_strName;  // as the map spells it
  Admin m_admin;
  FeatureId m_id;
};

// The order that keeps one street of each name in each city.
struct StreetCmp {
  bool operator()(const Street& a, const Street& b) const {
    if (a.m_strName != b.m_strName) return NameBefore(a.m_strName, b.m_strName);
    return a.m_admin.GetCity() < b.m_admin.GetCity();
  }
};

// A span of house numbers, which compare by the number that they begin with. It starts out empty.
struct DoorRange {
  // Whether at least one end is known.
  bool IsValid() const;
  // Widens the span to cover another. An empty text is an end that is not known.
  void Merge(const DoorRange& other);

  std::string m_strLow = "2147483647";
  std::string m_strHigh = "-1";
};

// A street, without its id, and the house numbers on its two sides.
struct Road : Street {
  DoorRange m_leftRange;
  DoorRange m_rightRange;
};

// A junction of a street, without its id. The area is that of the road that crosses.
struct CrossStreet : Street {
  bool operator<(const CrossStreet& other) const {
    if (m_strName != other.m_strName || m_admin != other.m_admin) {
      return static_cast<const Street&>(*this) < other;
    }
    if (m_strCrossName != other.m_strCrossName) {
      return NameBefore(m_strCrossName, other.m_strCrossName);
    }
    return std::tie(m_point.m_nX, m_point.m_nY) < std::tie(other.m_point.m_nX, other.m_point.m_nY);
  }

  std::string m_strCrossName;
  BinPoint m_point;
};

struct Highway {
  std::string m_strName;
  Admin m_admin;
};

// A house number and where it stands.
struct PointAddress {
  BinPoint m_point;
  Admin m_admin;
  std::string m_strHouseNumber;
  std::string m_strStreet;
};
