// A map of roads and shortcuts that is described by the attributes which route records are built
// from, in any order:
//
//   EdgeMap map;
//   const FeatureId a = map.AddEdge("RF", 2), b = map.AddEdge("RF", 2);
//   map.Join({{a, 1}, {b, 0}});
//   map.Derive<RouteAttrImpl>("RA", {a, b});
//   VeskReader& reader = map.Open();
//
// There is one set for each type, numbered as the types first occur. Features have no position.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/route/junction_records.h"
#include "support/plugin/encoding_check.h"

namespace test {

class EdgeMap {
 public:
  FeatureId Add(const std::string& strType);
  // With a class, and the road type 2.
  FeatureId AddEdge(const std::string& strType, uint8_t nClass);

  // Replaces any earlier value.
  template <class Plugin>
  void Put(FeatureId id, const std::string& strName, BitWriter value, Bytes commonData = {}) {
    Put(id, AttributeOf<Plugin>(strName, std::move(commonData)), &Plugin::_instance,
        std::move(value));
  }

  void PutFlow(FeatureId id, uint8_t nFlow, bool bThroughTraffic = true, bool bHov = false);
  void PutRoadType(FeatureId id, uint8_t nType);
  void PutSubType(FeatureId id, uint8_t nSubType);
  void PutLength(FeatureId id, const std::string& strName, uint32_t nLength);
  void PutRestrictions(FeatureId id, const std::vector<CTInfo>& vRecords);
  void PutDownLinks(FeatureId id, const std::vector<DirectedEdgeId>& vEdges,
                    const std::string& strName = "Down Links");
  void PutUpLink(FeatureId id, FeatureId shortcut, uint8_t nStatus);

  // Links one end of an edge, named by its direction, to the next of its junction.
  void Link(DirectedEdgeId from, DirectedEdgeId next);
  // Links the ends of one junction into a ring.
  void Join(const std::vector<DirectedEdgeId>& vEnds);

  // Has the library's own writer make an attribute of features of one set from their others.
  template <class Plugin>
  void Derive(const std::string& strName, const std::vector<FeatureId>& vIds) {
    Derive(AttributeOf<Plugin>(strName), &Plugin::_instance, vIds);
  }

  // The map as it now stands. The reader lasts until the next Open or Derive.
  VeskReader& Open();

 private:
  using Factory = AttrImplBase* (*)();

  struct Column {
    AttributeSpec m_attribute;
    std::map<uint32_t, BitWriter> m_values;
  };
  struct Set {
    std::string m_strType;
    uint32_t m_nFeatures = 0;
    std::map<std::string, Column> m_columns = {};
  };

  void Put(FeatureId id, AttributeSpec attribute, Factory create, BitWriter value);
  void Derive(AttributeSpec attribute, Factory create, const std::vector<FeatureId>& vIds);

  std::vector<Set> m_vSets;
  std::map<std::string, Factory> m_factories;  // by encoding
  std::unique_ptr<TestDataset> m_pData;
};

}  // namespace test
