/*
 * Holds the streets of one road and looks up their names and areas only when asked. Decode fills
 * the record, GetStreets names the streets on first use, and GetAreaIds goes from a street to its
 * area. What was read about a street is kept in a small table by street id, which Reset leaves
 * alone so that roads decoded later can profit from it. The attribute keys are remembered in the
 * same way.
 */
#include "plugin/rf_attr/road_streets.h"

#include <numeric>
#include <string_view>

#include "common/attr/basic/attr_feature_id.h"
#include "common/attr/basic/attr_single_name.h"
#include "common/kiv/kiv_symbol.h"
#include "plugin/base/hand_out.h"
#include "plugin/base/value_text.h"

namespace {

constexpr size_t kKnownStreets = 64;

// Up to and including the first hyphen; empty without one.
std::string PrefixOf(const FeatType& type) {
  const std::string_view name = type.GetName();
  const size_t nHyphen = name.find('-');
  return std::string(nHyphen == std::string_view::npos ? "" : name.substr(0, nHyphen + 1));
}

}  // namespace

void RoadStreets::Reset() {
  m_road = {};
  m_record.Clear();
  m_bNamed = false;
}

int RoadStreets::Decode(const StreetAddressEncoding& encoding, RecordCursor& in) {
  Reset();
  m_road = in.Feature();
  const int nBits = encoding.Parse(in, &m_record);
  // A record that broke off halfway is dropped, so that its counts never point at streets that
  // were not read.
  if (nBits < 0) Reset();
  return nBits;
}

int RoadStreets::GetStreets(StreetAddressRecord::NameKind eKind,
                            const StreetAddressEx** ppStreets) {
  const auto& anCounts = m_record.m_anCounts;
  if (anCounts[eKind] > 0 && !m_bNamed) NameStreets();
  // The streets of all kinds lie in one list, in order of kind. With counts 1, 2 and 0, the
  // streets of kind 1 start at index 1.
  const int nFirst = std::accumulate(anCounts.begin(), anCounts.begin() + eKind, 0);
  return HandOut(m_record.m_vStreets.data() + nFirst, anCounts[eKind], ppStreets);
}

StreetSide RoadStreets::SideOf(FeatureId streetId) const {
  for (const SideIds& ids : m_record.m_vStreetIds) {
    // The left side is tested first, so a street that runs along both sides is reported as left.
    if (streetId == ids.m_left) return kLeftSide;
    if (streetId == ids.m_right) return kRightSide;
  }
  return kNeitherSide;
}

SideIds RoadStreets::GetAreaIds() {
  // Without streets the record carries the area ids itself; otherwise the first street alone
  // decides the areas.
  if (m_record.m_vStreetIds.empty()) return m_record.m_areaIds;
  const SideIds first = m_record.m_vStreetIds.front();
  return {AreaOf(first.m_left), AreaOf(first.m_right)};
}

void RoadStreets::NameStreets() {
  m_bNamed = true;
  // Runs over the ids and not over m_vStreets, which may still hold spare entries from a longer
  // record.
  for (size_t i = 0; i < m_record.m_vStreetIds.size(); ++i) {
    const SideIds ids = m_record.m_vStreetIds[i];
    // A street has one name even if its sides have different ids, and the left id takes
    // precedence.
    m_record.m_vStreets[i].SetStreetName(NameOf(ids.m_left.IsValid() ? ids.m_left : ids.m_right));
  }
}

const char* RoadStreets::NameOf(FeatureId streetId) {
  if (!m_pReader || !streetId.IsValid()) return "";
  KnownStreet& street = Recall(streetId);
  if (!street.m_bNameRead) {
    const auto* pName = m_pReader->GetAttribute<AttrSingleName>(
        streetId,
        LookUp(m_nStreetNameKey, KivSymbol::RECORD_TYPE_ST, KivSymbol::ATTRNAME_STREET_NAME));
    // Only a successful read is marked, so a name that was not found is tried again next time.
    street.m_bNameRead = pName != nullptr;
    street.m_strName = pName ? TextOrEmpty(pName->GetName()) : "";
  }
  // The text belongs to the table entry and lasts only until another street takes that entry over.
  return street.m_strName.c_str();
}

FeatureId RoadStreets::AreaOf(FeatureId streetId) {
  if (!m_pReader || !streetId.IsValid()) return {};
  KnownStreet& street = Recall(streetId);
  if (!street.m_bAreaRead) {
    const auto* pArea = m_pReader->GetAttribute<AttrFeatureId>(
        streetId, LookUp(m_nAreaIdKey, KivSymbol::RECORD_TYPE_ST, KivSymbol::ATTRNAME_AD_ID));
    street.m_bAreaRead = pArea != nullptr;
    street.m_areaId = pArea ? pArea->GetFeatureId() : FeatureId();
  }
  return street.m_areaId;
}

RoadStreets::KnownStreet& RoadStreets::Recall(FeatureId streetId) {
  m_vKnownStreets.resize(kKnownStreets);
  // Each id has exactly one possible entry. Indexes 6 and 70 both map to entry 6, and the later
  // one displaces the earlier.
  KnownStreet& street = m_vKnownStreets[streetId.Index() % kKnownStreets];
  if (street.m_id != streetId) {
    street.m_id = streetId;
    street.m_bNameRead = false;
    street.m_bAreaRead = false;
  }
  return street;
}

int RoadStreets::AdminInfoKey() {
  return LookUp(m_nAdminInfoKey, KivSymbol::RECORD_TYPE_AD, KivSymbol::ATTRNAME_ADMIN_INFO);
}

// A value serves the roads of one feature set, so a key that was found once stays right.
int RoadStreets::LookUp(int& nKey, const char* szRecordType, const char* szAttribute) const {
  if (nKey != kNoAttribute) return nKey;
  const std::string strPrefix =
      m_eTypes == kPrefixedTypes ? PrefixOf(m_pReader->GetFeatType(m_road)) : "";
  nKey = m_pReader->GetAttrId((strPrefix + szRecordType).c_str(), szAttribute);
  return nKey;
}
