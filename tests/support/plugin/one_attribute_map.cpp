/*
 * Builds a map of point features, all but the last with a value of one attribute, and turns query
 * hits back into feature numbers. The constructor keeps the ids in the order in which the features
 * were added, and Find depends on that order. KeysOfQuery needs no map and asks a plugin directly.
 */
#include "support/plugin/one_attribute_map.h"

#include <algorithm>
#include <stdexcept>

#include "engine/query/result_set.h"

namespace test {
namespace {

constexpr char kFeatureType[] = "Filed";

}  // namespace

OneAttributeMap::OneAttributeMap(AttrImplBase* (*create)(), AttributeSpec attribute,
                                 const std::vector<FiledValue>& vValues)
    : m_strAttribute(attribute.m_strName) {
  MapWriter map;
  SetWriter& set = map.AddSet({kFeatureType});
  const int nAttribute = set.AddAttribute(std::move(attribute));
  for (const FiledValue& value : vValues) {
    set.Put(set.AddFeature(BinPoint(0, 0)), nAttribute, value.m_record, value.m_vIndexKeys);
  }
  set.AddFeature(BinPoint(0, 0));
  for (uint32_t i = 0; i < set.FeatureCount(); ++i) m_vIds.push_back(set.Id(i));

  m_data.Register(create);
  if (m_data.Open(map) != VESK_OK) throw std::runtime_error("the map does not open");
}

std::vector<size_t> OneAttributeMap::Find(const std::string& strText) {
  ResultSet hits;
  Reader().Query(hits, FeatType(kFeatureType), false, m_strAttribute.c_str(), strText.c_str(), "");
  std::vector<size_t> vFound;
  for (FeatureId id; hits.Next(false);) {
    hits.GetFeatureId(id);
    // The position in m_vIds is the feature's number. An id that is not there would give
    // m_vIds.size(), which is 3 for a map of two values.
    vFound.push_back(std::find(m_vIds.begin(), m_vIds.end(), id) - m_vIds.begin());
  }
  std::sort(vFound.begin(), vFound.end());
  return vFound;
}

std::vector<uint32_t> KeysOfQuery(AttrImplBase& plugin, const char* szText) {
  std::vector<uint32_t> vKeys(kMaxIndexKeys);
  // KeysForQuery fills the full-sized array first, and the resize then cuts it to the returned
  // count.
  vKeys.resize(plugin.KeysForQuery(szText, vKeys.data()));
  return vKeys;
}

}  // namespace test
