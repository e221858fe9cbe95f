// The service's split of an address that was typed as one line.
#include "quilo/geocoding/service_geo_coding.h"

#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

std::vector<std::string> WordsOf(const std::string& strText) {
  std::string strUpper = GeocodeStringUtils::StringToUpper(strText);
  GeocodeStringUtils::EraseDelim(strUpper, false);
  std::vector<std::string> vWords;
  // Empty words at the end have to go, since the country, the postal code and the city are all
  // looked for from the last word backwards. A text of nothing but spaces ends up with no words.
  GeocodeStringUtils::Split(strUpper, " ", vWords);
  while (!vWords.empty() && vWords.back().empty()) vWords.pop_back();
  return vWords;
}

// Moves the last word into `strPostalCode` if it is a number.
void TakePostalCode(std::vector<std::string>& vWords, std::string& strPostalCode) {
  if (vWords.empty() || !GeocodeStringUtils::IsStringAllNumber(vWords.back())) return;
  strPostalCode = std::move(vWords.back());
  vWords.pop_back();
}

}  // namespace

// The parts are peeled off from the end, so their order matters: country, postal code, state, then
// city, and what remains is the street line.
int ServiceGeoCoding::SplitOnebox(const std::string& strText, FullAddress& request) const {
  if (strText.empty()) return kSearchFailed;
  const GeoCodingReaderGuard guard;
  std::vector<std::string> vWords = WordsOf(strText);
  if (!vWords.empty() && m_pImpl->IsValidCountry(vWords.back())) {
    // A country that the caller has set wins over the typed one, but the typed word is removed
    // either way, or it would hide the postal code and the state.
    if (request.m_strCountry.empty()) request.m_strCountry = vWords.back();
    vWords.pop_back();
  }

  std::string strPostalCode;
  TakePostalCode(vWords, strPostalCode);
  if (vWords.empty()) {
    if (!strPostalCode.empty()) request.m_strLine2 = strPostalCode;
    return kSuccess;
  }

  std::string strState, strCity;
  m_pImpl->BackTrackStateString(request.m_strCountry, vWords, strState);
  // The code may also stand before the state: "SPRINGFIELD IL 62701" gives it up in the first
  // call, "SPRINGFIELD 62701 IL" only here.
  if (!strState.empty()) TakePostalCode(vWords, strPostalCode);
  BackTrackCityString(vWords, request.m_strCountry, strState, request.m_latLon, strCity,
                      request.m_strLine1);

  if (!strCity.empty() && !strState.empty()) strCity += ' ';
  if (!strCity.empty() || !strState.empty()) request.m_strLine2 = strCity + strState;
  if (!strPostalCode.empty()) request.m_strLine2 += ' ' + strPostalCode;
  return kSuccess;
}

void ServiceGeoCoding::BackTrackCityString(const std::vector<std::string>& vWords,
                                           const std::string& strCountry,
                                           const std::string& strState,
                                           const BaseIntLatLon& position, std::string& strCity,
                                           std::string& strRest) const {
  const GeoCodingReaderGuard guard;
  size_t nRestWords = vWords.size();
  std::string strTail;
  // The tail grows by a word at a time, and the longest unbroken run of hits wins. If only SAN
  // JOSE is a city, "12 MAIN ST SAN JOSE" misses with "JOSE", hits with "SAN JOSE" and stops at
  // "ST SAN JOSE", which leaves "12 MAIN ST".
  for (size_t i = vWords.size(); i-- > 0;) {
    strTail.insert(0, i + 1 == vWords.size() ? vWords[i] : vWords[i] + ' ');
    std::vector<CityCenterAddress> vCities;
    m_pImpl->GetCityCandidates(strCountry, strState, strTail, vCities, position);
    if (!vCities.empty()) {
      strCity = strTail;
      // This also marks that a city was found: until then it equals the word count, and misses do
      // not end the loop.
      nRestWords = i;
    } else if (nRestWords < vWords.size()) {
      break;
    }
  }

  if (nRestWords == 0 && !vWords.empty()) strRest.clear();
  for (size_t i = 0; i < nRestWords; ++i) {
    if (i > 0) strRest += ' ';
    strRest += vWords[i];
  }
}

}  // namespace quilo
