// The geocoding engine's lookup of airports.
#include <optional>
#include <utility>

#include "common/attr/address/attr_admin_area_info.h"
#include "common/attr/address/attr_airport.h"
#include "common/attr/basic/attr_single_name.h"
#include "common/kiv/kiv_symbol.h"
#include "place_queries.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/positions.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

// Turns a hit into an airport record. The attribute keys are looked up once, when the reader is
// made, and then used for each hit.
class AirportReader {
 public:
  explicit AirportReader(const VeskReader& reader) : m_reader(reader) {}

  // To be asked before Read, which uses all four keys without checking them.
  bool HasAttributes() const {
    return m_nCodeKey != kNoAttribute && m_nPointKey != kNoAttribute &&
           m_nNameKey != kNoAttribute && m_nAdminKey != kNoAttribute;
  }

  // Nothing for an airport of another code, and for one that lacks a value. The prefix is in upper
  // case, the stored code in either.
  std::optional<tagAirportInfo> Read(FeatureId id, std::string_view codePrefix) const {
    const auto* pCode = m_reader.GetAttribute<AttrAirport>(id, m_nCodeKey);
    // The attribute may be there without a text, so the text is tested before it is compared.
    if (!pCode || !pCode->GetName() || !BeginsInUpperCase(pCode->GetName(), codePrefix)) {
      return std::nullopt;
    }
    const auto* pPoint = m_reader.GetAttribute<AttrPoint>(id, m_nPointKey);
    const auto* pName = m_reader.GetAttribute<AttrSingleName>(id, m_nNameKey);
    const auto* pPlaces = m_reader.GetAttribute<AttrAdminAreaInfo>(id, m_nAdminKey);
    // The name and place attributes must exist, but they may hold nothing: an airport without a
    // name text or an area is still returned, with those fields left empty.
    if (!pPoint || !pName || !pPlaces) return std::nullopt;

    tagAirportInfo airport;
    SetPosition(airport, ToLatLon(*pPoint));
    airport.m_strCode = pCode->GetName();
    if (pName->GetName()) airport.m_strName = pName->GetName();
    // Only the first area counts, so the city and state are in whichever language comes first.
    if (pPlaces->GetAdminCount() > 0) {
      airport.m_strCity = pPlaces->GetAdmin(0).GetCity();
      airport.m_strState = pPlaces->GetAdmin(0).GetState();
    }
    return airport;
  }

 private:
  int KeyOf(const char* szAttrName) const {
    return m_reader.GetAttrId(KivSymbol::RECORD_TYPE_AIRPORT, szAttrName);
  }

  // Must stay above the keys, whose initializers call KeyOf and so read this member.
  const VeskReader& m_reader;
  const int m_nCodeKey = KeyOf(KivSymbol::ATTRNAME_AIRPORT_CODE);
  const int m_nPointKey = KeyOf(KivSymbol::ATTRNAME_AIRPORT_POINT);
  const int m_nNameKey = KeyOf(KivSymbol::ATTRNAME_AIRPORT_NAME);
  const int m_nAdminKey = KeyOf(KivSymbol::ATTRNAME_ADMIN_INFO);
};

}  // namespace

// Lists the airports whose code begins with strCode, in any case of letters. A missing reader and
// missing airport data have codes of their own, and with either the caller's list is left as it
// was.
int GeoCodingImpl::GetAirportList(const std::string& strCode,
                                  std::vector<tagAirportInfo>& vAirports) const {
  // Lives to the end of the method, since the airports and the hits are read through its reader.
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;
  const std::string strPrefix = GeocodeStringUtils::StringToUpper(strCode);
  const AirportReader airports(*guard.m_pReader);
  ResultSet hits;
  if (!airports.HasAttributes() ||
      !QueryByAttribute(*guard.m_pReader, hits, KivSymbol::RECORD_TYPE_AIRPORT,
                        KivSymbol::ATTRNAME_AIRPORT_CODE,
                        strPrefix.empty() ? nullptr : strPrefix.c_str())) {
    return kNoAirportData;
  }

  vAirports.clear();
  for (FeatureId id; NextHit(hits, id);) {
    // A hit that lacks a value is left out and does not fail the lookup.
    if (auto airport = airports.Read(id, strPrefix)) vAirports.push_back(std::move(*airport));
  }
  return kSuccess;
}

}  // namespace quilo
