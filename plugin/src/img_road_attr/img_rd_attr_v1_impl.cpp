/*
 * Gathers five attributes of a source road feature into one combined entry. FromFeature looks up
 * the keys for the feature's type, then the values, and stores the entry only when all five values
 * are there. A feature with no value at all yields VESK_NO_ATTRIBUTE, one with some of them
 * VESK_SOURCE_ATTRIBUTE_MISSING.
 */
#include "plugin/img_road_attr/img_rd_attr_v1_impl.h"

#include <algorithm>
#include <array>

#include "common/attr/basic/attr_priority.h"
#include "common/attr/basic/attr_speed.h"
#include "common/attr/road/attr_road_kind.h"
#include "common/attr/road/attr_traffic_rules.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"

namespace {

using SourceKeys = std::array<int, 5>;

SourceKeys KeysOf(const VeskReader& reader, const FeatType& type) {
  const auto key = [&](const char* szName) { return reader.GetAttrId(type, szName); };
  return {key(KivSymbol::ATTRNAME_TRAFFIC_FLOW), key(KivSymbol::ATTRNAME_FC),
          key(KivSymbol::ATTRNAME_SPEED_CATEGORY), key(KivSymbol::ATTRNAME_RT),
          key(KivSymbol::ATTRNAME_RST)};
}

// A type that lacks all five keys gives false here and goes on to the value checks; with two
// missing, 0 < 2 < 5 gives true.
bool HasSomeButNotAll(const SourceKeys& keys) {
  const size_t nMissing = std::count(keys.begin(), keys.end(), kNoAttribute);
  return nMissing > 0 && nMissing < keys.size();
}

}  // namespace

VESK_RESULT_CODE AttrImgRdAttrsV1::FromFeature(FeatureId id) {
  if (!Reader()) return VESK_NO_READER;
  const VeskReader& reader = *Reader();
  const SourceKeys keys = KeysOf(reader, reader.GetFeatType(id));
  if (HasSomeButNotAll(keys)) return VESK_SOURCE_ATTRIBUTE_MISSING;

  // The names follow the order in which KeysOf lists the keys, so the two must change together.
  const auto [nFlowKey, nClassKey, nSpeedKey, nTypeKey, nSubTypeKey] = keys;
  const auto* pFlow = reader.GetAttribute<AttrDF>(id, nFlowKey);
  const auto* pClass = reader.GetAttribute<AttrPriority>(id, nClassKey);
  const auto* pSpeed = reader.GetAttribute<AttrSpeed>(id, nSpeedKey);
  const auto* pType = reader.GetAttribute<AttrRoadType>(id, nTypeKey);
  const auto* pSubType = reader.GetAttribute<AttrRoadSubType>(id, nSubTypeKey);
  if (!pFlow && !pClass && !pSpeed && !pType && !pSubType) return VESK_NO_ATTRIBUTE;
  if (!pFlow || !pClass || !pSpeed || !pType || !pSubType) return VESK_SOURCE_ATTRIBUTE_MISSING;

  m_entry = {pFlow->GetDirection(), pClass->GetDisplayClass(), pSpeed->GetCategory(),
             pType->GetType(), pSubType->GetType()};
  return VESK_OK;
}
