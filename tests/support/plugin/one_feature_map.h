// A map of one feature with any attributes, for tests of the values that are made from others:
//
//   OneFeatureMap map;
//   map.With<FontImpl>("Font", record).Without<CountryImpl>("Country");
//   EXPECT_EQ(FontV1(&map.Reader(), plugin).FromFeature(map.Id()), VESK_OK);
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "support/plugin/encoding_check.h"

namespace test {

class OneFeatureMap {
 public:
  template <class Plugin>
  OneFeatureMap& With(std::string strName, const BitWriter& record, Bytes commonData = {}) {
    m_set.Put(m_nFeature, Add<Plugin>(std::move(strName), std::move(commonData)), record);
    return *this;
  }

  // An attribute that the feature's type has, and the feature lacks.
  template <class Plugin>
  OneFeatureMap& Without(std::string strName) {
    Add<Plugin>(std::move(strName), {});
    return *this;
  }

  FeatureId Id() const { return m_set.Id(m_nFeature); }

  // The first call opens the map.
  VeskReader& Reader() {
    if (!std::exchange(m_bOpen, true) && m_data.Open(m_map) != VESK_OK) {
      throw std::runtime_error("the map does not open");
    }
    return m_data.Reader();
  }

 private:
  template <class Plugin>
  int Add(std::string strName, Bytes commonData) {
    m_data.Register<Plugin>();
    return m_set.AddAttribute(AttributeOf<Plugin>(std::move(strName), std::move(commonData)));
  }

  MapWriter m_map;
  SetWriter& m_set = m_map.AddSet({"Single"});
  uint32_t m_nFeature = m_set.AddFeature(BinPoint(0, 0));
  TestDataset m_data;
  bool m_bOpen = false;
};

}  // namespace test
