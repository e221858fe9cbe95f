// Writes a map file from a description in memory:
//
//   MapWriter map;
//   SetWriter& roads = map.AddSet({"Road", kGeometryPolyline});
//   const int nSpeed = roads.AddAttribute({"Speed", "SpeedEncoding", 0x03000000});
//   const uint32_t nRoad = roads.AddFeature(BinPoint(x, y));
//   roads.Put(nRoad, nSpeed, BitWriter().Bits(50, 7));
//   Bytes file = map.Build();
//
// A feature's id depends on the spatial keys of all features of its set. Add them all first; from
// then on Id tells the ids, which records may hold. Misuse throws std::logic_error.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/bin_rectangle.h"
#include "common/geometry/geometry_type.h"
#include "engine/file/attribute_key.h"
#include "support/common/bit_writer.h"
#include "support/common/bytes.h"
#include "support/engine/attribute_index_writer.h"
#include "support/engine/spatial_index_writer.h"

namespace test {

struct AttributeSpec {
  std::string m_strName;
  std::string m_strEncoding;
  uint32_t m_nVersion = 0;
  Bytes m_commonData = {};
  // For common data that holds file positions: makes it, given where it will be stored.
  std::function<Bytes(FilePosition)> m_makeCommonData = {};
  // An attribute has an index when any feature is filed under a key.
  AttributeIndexLayout m_indexLayout = {};
};

struct SetSpec {
  std::string m_strType;
  VESK_GEOMETRY_TYPE m_eGeometry = kGeometryPoint;
  // Also the box of the spatial keys.
  BinRectangle m_coverage = {0, 0, 1000000, 1000000};
  uint32_t m_nIndexType = SpatialIndex::kOneLevel;
  SpatialBlockLayout m_blockLayout = {};
  int m_nShallowestLevel = 0;
  int m_nDeepestLevel = 10;
  float m_fMarginFactor = 0;
};

class SetWriter {
 public:
  SetWriter(SetSpec description, uint16_t nSetId);
  ~SetWriter();

  const SetSpec& Description() const { return m_description; }
  uint16_t SetId() const { return m_nSetId; }
  // The generator that a reader will have for this set.
  const SpatialKeyGenerator& Keys() const;

  // Gives the attribute's local index. Its common data may be filled in until the map is built.
  int AddAttribute(AttributeSpec attribute);
  AttributeSpec& Attribute(int nAttribute) { return m_attributes.at(nAttribute).m_description; }
  std::vector<std::string> AttributeNames() const;

  // Each gives the feature's number, counted in the order of these calls. Shapes must lie within
  // the coverage. Features with equal keys keep their order.
  uint32_t AddFeature(const BinPoint& point);
  uint32_t AddFeature(const BinRectangle& bounds);
  uint32_t AddFeatureWithKey(SpatialKey nKey);
  uint32_t AddKeylessFeature();

  uint32_t FeatureCount() const { return static_cast<uint32_t>(m_features.size()); }
  SpatialKey KeyOf(uint32_t nFeature) const;
  // No feature can be added after the first call.
  FeatureId Id(uint32_t nFeature) const;

  // Gives a feature a value, and files it under keys of the attribute's index. The values of one
  // feature must come in the order of the attributes.
  void Put(uint32_t nFeature, int nAttribute, const BitWriter& value,
           const std::vector<uint32_t>& vIndexKeys = {});

  // Appends the set to a file and gives the position of its header.
  FilePosition AppendTo(Bytes& file) const;

 private:
  using Mask = std::bitset<kMaxAttributes>;

  struct Feature {
    uint32_t m_nKey = 0;
    Mask m_mask;
    BitWriter m_values;
  };
  struct StoredAttribute {
    AttributeSpec m_description;
    std::vector<std::pair<uint32_t, uint32_t>> m_vFiled;  // index key and feature number
  };

  void Number() const;
  SpatialIndexHeader IndexHeader() const;
  FilePosition AppendMasks(Bytes& file, std::vector<uint32_t>& vMaskIds, uint32_t& nMasks) const;
  FilePosition AppendRecords(Bytes& file, const std::vector<uint32_t>& vMaskIds,
                             uint32_t nMasks) const;
  FilePosition AppendEncodings(Bytes& file) const;
  FilePosition AppendIndex(Bytes& file, const StoredAttribute& attribute) const;

  SetSpec m_description;
  uint16_t m_nSetId;
  std::unique_ptr<SpatialKeyGenerator> m_pKeys;
  std::deque<StoredAttribute> m_attributes;
  std::deque<Feature> m_features;

  mutable bool m_bNumbered = false;
  mutable std::vector<uint32_t> m_vByKey;    // feature numbers in the order of their keys
  mutable std::vector<uint32_t> m_vIndexes;  // by feature number
};

class MapWriter {
 public:
  // Set ids run on from file to file: pass NextSetId of the file that is opened before this one.
  explicit MapWriter(uint16_t nFirstSetId = 0) : m_nFirstSetId(nFirstSetId) {}

  SetWriter& AddSet(SetSpec description) {
    return m_sets.emplace_back(std::move(description), NextSetId());
  }
  const std::deque<SetWriter>& Sets() const { return m_sets; }
  uint16_t NextSetId() const { return static_cast<uint16_t>(m_nFirstSetId + m_sets.size()); }

  void AddNote(std::string strName, std::string strValue) {
    m_vNotes.emplace_back(std::move(strName), std::move(strValue));
  }
  void SetVersions(uint32_t nFormat, uint32_t nSecond, uint32_t nThird) {
    m_anVersions = {nFormat, nSecond, nThird};
  }

  Bytes Build() const;

 private:
  uint16_t m_nFirstSetId;
  std::array<uint32_t, 3> m_anVersions = {0x01000000, 0, 0};
  std::deque<SetWriter> m_sets;
  std::vector<std::pair<std::string, std::string>> m_vNotes;
};

// A text in a field that is filled up with NULs.
Bytes PaddedText(std::string_view text, size_t nFieldBytes);

// Gives the position at which the bytes now stand.
FilePosition AppendBytes(Bytes& file, const Bytes& bytes);

// Appends the MD5 trailer of a map or group file.
void AppendDigest(Bytes& file);

}  // namespace test
