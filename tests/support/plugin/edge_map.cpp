/*
 * Collects features and attribute values in memory and builds a readable map from them on demand.
 * The specific setters only encode their value and pass it to Put, which files it by set,
 * attribute name and feature index. Open replays all of this into a new map, so later changes show
 * only after another Open. Derive opens the map itself to let a plug-in compute values from what
 * has been put so far.
 */
#include "support/plugin/edge_map.h"

#include <algorithm>
#include <stdexcept>

#include "common/stream/vesk_memory_file.h"
#include "plugin/connectivity_attr/connect_type_impl.h"
#include "plugin/connectivity_attr/directed_edge_impl.h"
#include "plugin/connectivity_attr/road_distance_impl.h"
#include "plugin/fcshortcut_attr/down_links_impl.h"
#include "plugin/fcshortcut_attr/up_links_impl.h"
#include "plugin/rf_attr/fc_std_impl.h"
#include "plugin/rf_attr/road_sub_type_std_impl.h"
#include "plugin/rf_attr/road_type_impl.h"
#include "plugin/rf_attr/traffic_flow_std_impl.h"

namespace test {

// A set's number is its position in order of first use. Sets are only appended, and Open adds them
// in the same order, so ids given out here hold in the built map.
FeatureId EdgeMap::Add(const std::string& strType) {
  auto it = std::find_if(m_vSets.begin(), m_vSets.end(),
                         [&](const Set& set) { return set.m_strType == strType; });
  if (it == m_vSets.end()) it = m_vSets.insert(it, {strType});
  return {static_cast<uint16_t>(it - m_vSets.begin()), it->m_nFeatures++};
}

FeatureId EdgeMap::AddEdge(const std::string& strType, uint8_t nClass) {
  const FeatureId id = Add(strType);
  Put<FCStdImpl>(id, "FC", BitWriter().U8(nClass));
  // Just a default, which a later PutRoadType replaces.
  PutRoadType(id, 2);
  return id;
}

// A second value for the same feature and name replaces the first, and the attribute's description
// is taken from the latest call.
void EdgeMap::Put(FeatureId id, AttributeSpec attribute, Factory create, BitWriter value) {
  m_factories[attribute.m_strEncoding] = create;
  Column& column = m_vSets.at(id.SetId()).m_columns[attribute.m_strName];
  // Moved only after its encoding and name have been read above.
  column.m_attribute = std::move(attribute);
  column.m_values[id.Index()] = std::move(value);
}

void EdgeMap::PutFlow(FeatureId id, uint8_t nFlow, bool bThroughTraffic, bool bHov) {
  // Two bits, two flags and four zero bits fill one byte.
  Put<TrafficFlowStdImpl>(id, "DF",
                          BitWriter().Bits(nFlow, 2).Flag(bThroughTraffic).Flag(bHov).Bits(0, 4));
}

void EdgeMap::PutRoadType(FeatureId id, uint8_t nType) {
  Put<RoadTypeImpl>(id, "RT", BitWriter().U32(nType));
}

void EdgeMap::PutSubType(FeatureId id, uint8_t nSubType) {
  Put<RoadSubTypeStdImpl>(id, "RST", BitWriter().U8(nSubType));
}

void EdgeMap::PutLength(FeatureId id, const std::string& strName, uint32_t nLength) {
  Put<RoadDistanceImpl>(id, strName, BitWriter().U32(nLength));
}

void EdgeMap::PutRestrictions(FeatureId id, const std::vector<CTInfo>& vRecords) {
  BitWriter out = BitWriter().Align().U32(static_cast<uint32_t>(vRecords.size()));
  for (const CTInfo& record : vRecords) {
    out.U32(record.id)
        .U8(record.code)
        .U8(record.edgeEnd)
        .U8(record.restrictionType)
        .Sized(record.attributes);
  }
  Put<ConnectTypeImpl>(id, "CT", out);
}

void EdgeMap::PutDownLinks(FeatureId id, const std::vector<DirectedEdgeId>& vEdges,
                           const std::string& strName) {
  BitWriter out = BitWriter().Align().U32(static_cast<uint32_t>(vEdges.size()));
  for (const DirectedEdgeId edge : vEdges) out.EdgeId(edge);
  Put<DownLinksImpl>(id, strName, out);
}

void EdgeMap::PutUpLink(FeatureId id, FeatureId shortcut, uint8_t nStatus) {
  Put<UpLinksImpl>(id, "UpLink", BitWriter().Id(shortcut).U8(nStatus));
}

void EdgeMap::Link(DirectedEdgeId from, DirectedEdgeId next) {
  Put<DirectedEdgeImpl>(from.m_id, from.IsForward() ? "Fwd" : "Back", BitWriter().EdgeId(next));
}

// Closes the ends into a ring, the last leading to the first; a single end leads to itself.
void EdgeMap::Join(const std::vector<DirectedEdgeId>& vEnds) {
  for (size_t i = 0; i < vEnds.size(); ++i) Link(vEnds[i], vEnds[(i + 1) % vEnds.size()]);
}

// The attributes that the plug-in reads must have been put before. The reader stays valid in the
// loop because Put changes only the collected values.
void EdgeMap::Derive(AttributeSpec attribute, Factory create, const std::vector<FeatureId>& vIds) {
  VeskReader& reader = Open();
  const std::unique_ptr<AttrImplBase> pPlugin(create());
  const std::unique_ptr<AttrValue> pValue(pPlugin->CreateAttribute(&reader));
  for (const FeatureId id : vIds) {
    if (pValue->FromFeature(id) != VESK_OK ||
        !pPlugin->AddToCommonData(&reader, id, pValue.get())) {
      throw std::runtime_error("a value cannot be built");
    }
    VeskMemoryFile common;
    pPlugin->WriteCommonData(&common);
    // The common data grows with each feature. Put overwrites the column's description every time,
    // so the column ends up with the data of all the ids.
    attribute.m_commonData.assign(common.GetData(), common.GetData() + common.GetDataLength());
    Put(id, attribute, create, BitWriter().Align().Append(ToVeskBytes(*pValue)));
  }
}

// Replaces the previous dataset, so a reader from an earlier call must no longer be used.
VeskReader& EdgeMap::Open() {
  MapWriter map;
  for (const Set& set : m_vSets) {
    SetWriter& writer = map.AddSet({set.m_strType});
    while (writer.FeatureCount() < set.m_nFeatures) writer.AddKeylessFeature();
    for (const auto& [strName, column] : set.m_columns) {
      const int nAttribute = writer.AddAttribute(column.m_attribute);
      for (const auto& [nFeature, value] : column.m_values) writer.Put(nFeature, nAttribute, value);
    }
  }
  m_pData = std::make_unique<TestDataset>();
  // The encodings are registered before the map is opened.
  for (const auto& [strEncoding, create] : m_factories) m_pData->Register(create);
  if (m_pData->Open(map) != VESK_OK) throw std::runtime_error("the map does not open");
  return m_pData->Reader();
}

}  // namespace test
