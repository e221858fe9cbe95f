#include "support/engine/map_writer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

#include "common/hash/md5.h"
#include "engine/key/map_coordinates.h"
#include "engine/key/spatial_key_generator.h"

namespace test {
namespace {

constexpr uint32_t kFileHeaderBytes = 28;
constexpr uint32_t kTypeNameBytes = 15;
constexpr uint32_t kNameBytes = 32;

void Require(bool bCondition, const char* szMisuse) {
  if (!bCondition) throw std::logic_error(szMisuse);
}

}  // namespace

Bytes PaddedText(std::string_view text, size_t nFieldBytes) {
  Require(text.size() <= nFieldBytes, "a name is too long for its field");
  Bytes field = ToBytes(text);
  field.resize(nFieldBytes);
  return field;
}

FilePosition AppendBytes(Bytes& file, const Bytes& bytes) {
  const auto nPosition = static_cast<FilePosition>(file.size());
  file.insert(file.end(), bytes.begin(), bytes.end());
  return nPosition;
}

void AppendDigest(Bytes& file) {
  Md5Result digest{};
  MD5Encoder::Calculate(file.data(), static_cast<uint32_t>(file.size()), digest);
  file.insert(file.end(), digest.begin(), digest.end());
}

SetWriter::SetWriter(SetSpec description, uint16_t nSetId)
    : m_description(std::move(description)), m_nSetId(nSetId) {
  const SpatialIndexHeader header = IndexHeader();
  m_pKeys = std::make_unique<SpatialKeyGenerator>(BoxOf(m_description.m_coverage),
                                                  header.m_nShallowestLevel, header.m_nDeepestLevel,
                                                  header.m_fMarginFactor, header.IsTiled());
}

SetWriter::~SetWriter() = default;

const SpatialKeyGenerator& SetWriter::Keys() const { return *m_pKeys; }

SpatialIndexHeader SetWriter::IndexHeader() const {
  const BinRectangle& box = m_description.m_coverage;
  SpatialIndexHeader header;
  header.m_nType = m_description.m_nIndexType;
  header.m_nSouth = box.m_ptMin.m_nY;
  header.m_nWest = box.m_ptMin.m_nX;
  header.m_nNorth = box.m_ptMax.m_nY;
  header.m_nEast = box.m_ptMax.m_nX;
  header.m_nShallowestLevel = m_description.m_nShallowestLevel;
  header.m_nDeepestLevel = m_description.m_nDeepestLevel;
  header.m_fMarginFactor = m_description.m_fMarginFactor;
  return header;
}

int SetWriter::AddAttribute(AttributeSpec attribute) {
  Require(m_attributes.size() < kMaxAttributes, "too many attributes");
  m_attributes.push_back({std::move(attribute), {}});
  return static_cast<int>(m_attributes.size()) - 1;
}

std::vector<std::string> SetWriter::AttributeNames() const {
  std::vector<std::string> vNames;
  for (const StoredAttribute& attribute : m_attributes) {
    vNames.push_back(attribute.m_description.m_strName);
  }
  return vNames;
}

uint32_t SetWriter::AddFeature(const BinPoint& point) {
  return AddFeatureWithKey(m_pKeys->IndexKey(point));
}

uint32_t SetWriter::AddFeature(const BinRectangle& bounds) {
  return AddFeatureWithKey(m_pKeys->IndexKey(bounds));
}

uint32_t SetWriter::AddKeylessFeature() { return AddFeatureWithKey(kUnkeyedFeatureKey); }

uint32_t SetWriter::AddFeatureWithKey(SpatialKey nKey) {
  Require(!m_bNumbered, "a feature is added after the ids were fixed");
  Require(nKey != kNoSpatialKey, "a feature lies outside its set's key space");
  m_features.emplace_back().m_nKey = static_cast<uint32_t>(nKey);
  return FeatureCount() - 1;
}

SpatialKey SetWriter::KeyOf(uint32_t nFeature) const {
  return SpatialIndex::WidenKey(m_features.at(nFeature).m_nKey);
}

FeatureId SetWriter::Id(uint32_t nFeature) const {
  Number();
  return {m_nSetId, m_vIndexes.at(nFeature)};
}

void SetWriter::Number() const {
  if (m_bNumbered) return;
  m_bNumbered = true;
  m_vByKey.resize(FeatureCount());
  std::iota(m_vByKey.begin(), m_vByKey.end(), 0);
  std::stable_sort(m_vByKey.begin(), m_vByKey.end(), [&](uint32_t a, uint32_t b) {
    return m_features[a].m_nKey < m_features[b].m_nKey;
  });
  m_vIndexes.resize(FeatureCount());
  for (uint32_t nOrdinal = 0; nOrdinal < FeatureCount(); ++nOrdinal) {
    m_vIndexes[m_vByKey[nOrdinal]] =
        FeatureIndexAt(m_description.m_nIndexType, m_description.m_blockLayout, nOrdinal);
  }
}

void SetWriter::Put(uint32_t nFeature, int nAttribute, const BitWriter& value,
                    const std::vector<uint32_t>& vIndexKeys) {
  Feature& feature = m_features.at(nFeature);
  StoredAttribute& attribute = m_attributes.at(nAttribute);
  Require((feature.m_mask >> nAttribute).none(), "values are put out of the attributes' order");
  feature.m_mask.set(nAttribute);
  feature.m_values.Append(value);
  for (const uint32_t nKey : vIndexKeys) attribute.m_vFiled.emplace_back(nKey, nFeature);
}

FilePosition SetWriter::AppendTo(Bytes& file) const {
  Number();
  std::vector<uint32_t> vMaskIds;
  uint32_t nMasks = 0;
  const FilePosition nMaskTable = AppendMasks(file, vMaskIds, nMasks);
  const FilePosition nSpatialIndex = AppendRecords(file, vMaskIds, nMasks);
  const FilePosition nEncodingTable = AppendEncodings(file);

  BitWriter names;
  names.U8(0);
  for (const std::string& strName : AttributeNames()) names.Append(PaddedText(strName, kNameBytes));
  const FilePosition nNameTable = AppendBytes(file, names.Data());

  BitWriter descriptor;
  descriptor.U8(m_attributes.size()).U32(nMaskTable).U32(nEncodingTable).U32(nNameTable);
  const FilePosition nDescriptor = AppendBytes(file, descriptor.Data());

  const BinRectangle& box = m_description.m_coverage;
  BitWriter header;
  header.I32(box.m_ptMin.m_nX).I32(box.m_ptMin.m_nY).I32(box.m_ptMax.m_nX).I32(box.m_ptMax.m_nY);
  return AppendBytes(file, header.U32(nDescriptor).U32(nSpatialIndex).Data());
}

// Fills `vMaskIds` by feature number.
FilePosition SetWriter::AppendMasks(Bytes& file, std::vector<uint32_t>& vMaskIds,
                                    uint32_t& nMasks) const {
  std::unordered_map<Mask, uint32_t> ids;
  BitWriter masks;
  for (const Feature& feature : m_features) {
    const auto [itId, bNew] = ids.try_emplace(feature.m_mask, static_cast<uint32_t>(ids.size()));
    vMaskIds.push_back(itId->second);
    if (!bNew) continue;
    for (size_t i = 0; i < m_attributes.size(); ++i) masks.Flag(feature.m_mask[i]);
    masks.Align();
  }
  nMasks = static_cast<uint32_t>(ids.size());
  return AppendBytes(file, BitWriter().U32(nMasks).U8(0).Append(masks.Data()).Data());
}

// Gives the position of the spatial index, which follows the records.
FilePosition SetWriter::AppendRecords(Bytes& file, const std::vector<uint32_t>& vMaskIds,
                                      uint32_t nMasks) const {
  std::vector<SpatialKeyDwordItem> vItems;
  for (const uint32_t nFeature : m_vByKey) {
    vItems.push_back({m_features[nFeature].m_nKey, static_cast<FilePosition>(file.size())});
    // The mask id has as many bytes as the count of masks needs.
    for (uint32_t nId = vMaskIds[nFeature], nRest = nMasks; nRest != 0; nRest >>= 8, nId >>= 8) {
      file.push_back(static_cast<BYTE>(nId));
    }
    AppendBytes(file, m_features[nFeature].m_values.Data());
  }
  const auto nEnd = static_cast<FilePosition>(file.size());
  return AppendBytes(file, WriteSpatialIndex(IndexHeader(), m_description.m_blockLayout,
                                             std::move(vItems), nEnd, nEnd));
}

FilePosition SetWriter::AppendEncodings(Bytes& file) const {
  BitWriter table;
  table.U8(0);
  for (const StoredAttribute& attribute : m_attributes) {
    const AttributeSpec& description = attribute.m_description;
    const auto nCommonData = static_cast<FilePosition>(file.size());
    AppendBytes(file, description.m_makeCommonData ? description.m_makeCommonData(nCommonData)
                                                   : description.m_commonData);
    const FilePosition nIndex = attribute.m_vFiled.empty() ? 0 : AppendIndex(file, attribute);
    table.Append(PaddedText(description.m_strEncoding, kNameBytes));
    table.U32(description.m_nVersion).U32(nCommonData).U32(nIndex);
  }
  return AppendBytes(file, table.Data());
}

FilePosition SetWriter::AppendIndex(Bytes& file, const StoredAttribute& attribute) const {
  std::vector<Posting> vPostings;
  for (const auto& [nKey, nFeature] : attribute.m_vFiled) {
    vPostings.push_back({nKey, m_vIndexes[nFeature], m_features[nFeature].m_nKey});
  }
  return AppendBytes(
      file, WriteAttributeIndex(std::move(vPostings), attribute.m_description.m_indexLayout,
                                static_cast<FilePosition>(file.size())));
}

Bytes MapWriter::Build() const {
  Bytes file(kFileHeaderBytes);

  BitWriter notes;
  notes.U16(m_vNotes.size());
  for (const auto& [strName, strValue] : m_vNotes) {
    notes.TerminatedText(strName).TerminatedText(strValue);
  }
  const FilePosition nNotes = m_vNotes.empty() ? 0 : AppendBytes(file, notes.Data());

  BitWriter table;
  table.U16(m_sets.size());
  for (const SetWriter& set : m_sets) {
    const SetSpec& description = set.Description();
    table.Append(PaddedText(description.m_strType, kTypeNameBytes));
    table.U8(description.m_eGeometry == kGeometryNone ? 254 : description.m_eGeometry);
    table.U32(set.AppendTo(file));
  }
  const FilePosition nTable = AppendBytes(file, table.Data());

  BitWriter header;
  header.U8(0xFE).Text("KSV");
  for (const uint32_t nVersion : m_anVersions) header.U32(nVersion);
  header.U32(nNotes).U32(nTable).U32(file.size());
  std::copy(header.Data().begin(), header.Data().end(), file.begin());
  AppendDigest(file);
  return file;
}

}  // namespace test
