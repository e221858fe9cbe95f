#include "plugin/pf_attr/multi_poi_address_v1_impl.h"

#include "common/attr/address/attr_admin_area.h"
#include "plugin/base/hand_out.h"
#include "utility/codec/var_int.h"
#include "utility/codec/vstring.h"

namespace {

constexpr uint32_t kKindBits = 2;

enum class AreaKind { kFeature, kText, kOfStreet, kNone };
enum class NameKind { kStreetWithAreas, kStreet, kText, kInvalid };
enum class NumberKind { kNone, kNumber, kText, kInvalid };

template <class Kind>
Kind ParseKind(BitCursor& in) {
  return static_cast<Kind>(in.Bits(kKindBits));
}

uint32_t BitsSince(const BitCursor& in, uint32_t nStart) {
  return in.Ok() ? in.Position() - nStart : 0;
}

// The parsers below serve measuring, with a null text, and decoding.
void ParseText(BitCursor& in, std::string* pText) {
  if (pText) {
    VString::Read(in, *pText);
  } else {
    VString::Skip(in);
  }
}

AreaKind ParseAreas(BitCursor& in, FeatureId& areaId, std::string* pText) {
  const auto eKind = ParseKind<AreaKind>(in);
  if (eKind == AreaKind::kFeature) MultiPoiAddressV1Impl::GetFeatureID(in, areaId);
  if (eKind == AreaKind::kText) ParseText(in, pText);
  return eKind;
}

// A name of the kind that means nothing is sized as a reference, and only decoding refuses it.
NameKind ParseName(BitCursor& in, FeatureId& streetId, std::string* pText) {
  const auto eKind = ParseKind<NameKind>(in);
  if (eKind == NameKind::kText) {
    ParseText(in, pText);
  } else {
    MultiPoiAddressV1Impl::GetFeatureID(in, streetId);
  }
  if (eKind == NameKind::kInvalid && pText) in.Fail();
  return eKind;
}

void ParseHouseNumber(BitCursor& in, std::string* pText) {
  switch (ParseKind<NumberKind>(in)) {
    case NumberKind::kNone:
      if (pText) pText->clear();
      break;
    case NumberKind::kNumber:
      if (const uint32_t nNumber = VarUInt32::Read(in); pText) *pText = std::to_string(nNumber);
      break;
    case NumberKind::kText:
      ParseText(in, pText);
      break;
    case NumberKind::kInvalid:
      // Takes only its kind; decoding refuses it.
      if (pText) in.Fail();
      break;
  }
}

}  // namespace

uint32_t PoiRoadCounter::NamesBefore(Section eSection) const {
  uint32_t nNames = 0;
  for (uint32_t nSection = kOfficial; nSection < eSection; ++nSection) nNames += Count(nSection);
  return nNames;
}

int MultiPoiAddressV1Impl::Load(CommonDataReader& in) {
  m_counters.Load(in, in.U32());
  return in.BytesRead();
}

uint32_t MultiPoiAddressV1Impl::GetRoadNumber(BitCursor& in, RoadCounter& counter) const {
  const uint32_t nStart = in.Position();
  counter = m_counters->Read(in);
  return BitsSince(in, nStart);
}

uint32_t MultiPoiAddressV1Impl::GetFeatureID(BitCursor& in, FeatureId& id) {
  const uint32_t nStart = in.Position();
  id = {static_cast<uint16_t>(VarUInt32::Read(in)), VarUInt32::Read(in)};
  return BitsSince(in, nStart);
}

uint32_t MultiPoiAddressV1Impl::BitsSizeOfRoadName(BitCursor& in) {
  const uint32_t nStart = in.Position();
  FeatureId streetId;
  ParseName(in, streetId, nullptr);
  return BitsSince(in, nStart);
}

int MultiPoiAddressV1Impl::Measure(RecordCursor& in) const {
  RoadCounter counter;
  GetRoadNumber(in, counter);
  FeatureId areaId;
  ParseAreas(in, areaId, nullptr);
  for (uint32_t nLeft = counter.NamesBefore(RoadCounter::kAddresses); nLeft > 0; --nLeft) {
    BitsSizeOfRoadName(in);
  }
  for (uint32_t nLeft = counter.Count(RoadCounter::kAddresses); nLeft > 0; --nLeft) {
    BitsSizeOfRoadName(in);
    ParseHouseNumber(in, nullptr);
  }
  return in.BitsRead();
}

int MultiPoiAddress::Decode(RecordCursor& in) {
  if (!m_references.AreAttributesKnown()) return -1;
  m_areas.Clear();
  m_areaStreetId.reset();

  m_plugin.GetRoadNumber(in, m_counter);
  FeatureId areaId;
  std::string strAreas;
  const AreaKind eAreas = ParseAreas(in, areaId, &strAreas);

  m_vNames.resize(m_counter.NamesBefore(PoiRoadCounter::kAddresses));
  for (SingleName& name : m_vNames) GetEncodedRoadName(in, name.m_strName);
  m_vAddresses.resize(m_counter.Count(PoiRoadCounter::kAddresses));
  for (ActualAddress& address : m_vAddresses) {
    GetEncodedRoadName(in, address.m_strStreetName);
    ParseHouseNumber(in, &address.m_strHouseNumber);
  }
  if (!in.Ok()) return -1;

  if (eAreas == AreaKind::kText) m_areas.FromString(strAreas);
  if (eAreas == AreaKind::kFeature && !AddAreasOf(areaId)) return -1;
  if (eAreas == AreaKind::kOfStreet && !m_counter.IsEmpty()) {
    if (!m_areaStreetId || !AddAreasOf(m_references.GetAreaOf(*m_areaStreetId))) return -1;
  }
  return in.BitsRead();
}

uint32_t MultiPoiAddress::GetEncodedRoadName(BitCursor& in, std::string& strName) {
  const uint32_t nStart = in.Position();
  FeatureId streetId;
  const NameKind eKind = ParseName(in, streetId, &strName);
  if (eKind == NameKind::kStreetWithAreas) m_areaStreetId = streetId;
  if (in.Ok() && eKind != NameKind::kText && !m_references.GetStreetName(streetId, strName)) {
    in.Fail();
  }
  return BitsSince(in, nStart);
}

bool MultiPoiAddress::AddAreasOf(std::optional<FeatureId> areaId) {
  const auto* pAdminInfo = areaId ? m_references.GetAdminInfo<AttrAdminArea>(*areaId) : nullptr;
  if (!pAdminInfo) return false;
  const AdminArea* pAreas = nullptr;
  const int nAreas = pAdminInfo->GetAdminArea(nullptr, &pAreas);
  for (int i = 0; i < nAreas; ++i) m_areas.AddAdminArea(pAreas[i]);
  return true;
}

int MultiPoiAddress::GetNames(PoiRoadCounter::Section eSection, const SingleName** ppNames) const {
  return HandOut(m_vNames.data() + m_counter.NamesBefore(eSection), m_counter.Count(eSection),
                 ppNames);
}

int MultiPoiAddress::GetON(const SingleName** ppNames) const {
  return GetNames(PoiRoadCounter::kOfficial, ppNames);
}

int MultiPoiAddress::GetAN(const SingleName** ppNames) const {
  return GetNames(PoiRoadCounter::kAlternative, ppNames);
}

int MultiPoiAddress::GetRN(const SingleName** ppNames) const {
  return GetNames(PoiRoadCounter::kRoute, ppNames);
}

int MultiPoiAddress::GetEX(const SingleName** ppNames) const {
  return GetNames(PoiRoadCounter::kExit, ppNames);
}

int MultiPoiAddress::GetAddress(const ActualAddress** ppAddresses) const {
  return HandOut(m_vAddresses, ppAddresses);
}
