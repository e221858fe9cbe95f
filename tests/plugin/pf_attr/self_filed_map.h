// A map whose features are filed under the keys that their own encoding gives them.
#pragma once

#include <optional>

#include "support/plugin/encoding_check.h"
#include "support/plugin/one_attribute_map.h"

namespace test {

using Keys = std::vector<uint32_t>;
using Features = std::vector<size_t>;

// Absent for a result of -1.
template <class Produce>
std::optional<Keys> ProducedKeys(Produce produce) {
  // The producer gets room for kMaxIndexKeys keys and must not write more; the list is then cut to
  // the number it returns.
  Keys vKeys(kMaxIndexKeys);
  const int nKeys = produce(vKeys.data());
  if (nKeys < 0) return std::nullopt;
  vKeys.resize(nKeys);
  return vKeys;
}

// Keeps a plugin of its own to compute keys, next to the map that is searched with them.
template <class Plugin>
class SelfFiledMap {
 public:
  // As in OneAttributeMap, a last feature has no value.
  SelfFiledMap(const char* szAttribute, const Bytes& commonData,
               const std::vector<BitWriter>& vRecords) {
    CheckCommonData(m_plugin, commonData);
    const AttributeSpec attribute = AttributeOf<Plugin>(szAttribute, commonData);
    std::vector<FiledValue> vValues;
    for (const BitWriter& record : vRecords) vValues.push_back({record});
    // The keys are computed from values read through a map, so a first map without keys has to
    // exist before the loop.
    m_map.emplace(&Plugin::_instance, attribute, vValues);
    for (size_t i = 0; i < vValues.size(); ++i) {
      // A value whose keys cannot be produced is filed under none, so a search by key does not
      // reach it.
      vValues[i].m_vIndexKeys = KeysOf(i).value_or(Keys());
    }
    // Replaces the first map, now with the keys in place.
    m_map.emplace(&Plugin::_instance, attribute, vValues);
  }

  std::optional<Keys> KeysOf(size_t nFeature) {
    return ProducedKeys([&](uint32_t* pKeys) {
      return m_plugin.KeysForAttribute(&m_map->Reader(), m_map->Id(nFeature), pKeys);
    });
  }

  std::optional<Keys> QueryKeys(const std::string& strText) {
    return ProducedKeys(
        [&](uint32_t* pKeys) { return m_plugin.KeysForQuery(strText.c_str(), pKeys); });
  }

  Features Find(const std::string& strText) { return m_map->Find(strText); }
  OneAttributeMap& Map() { return *m_map; }

 private:
  Plugin m_plugin;
  std::optional<OneAttributeMap> m_map;
};

// Zero or fewer times gives an empty text.
inline std::string Repeated(const std::string& strText, int nTimes) {
  std::string strAll;
  while (nTimes-- > 0) strAll += strText;
  return strAll;
}

}  // namespace test
