/*
 * Takes a typed street line apart into house number, street and cross street by dealing out its
 * words from left to right. 12 MAIN ST @ OAK gives 12, MAIN ST and OAK.
 */
#include "quilo/geocoding/street_line.h"

#include <iterator>
#include <vector>

#include "utility/text/geocode_string_utils.h"

namespace {

constexpr const char* kJunctionWords[] = {"AT", "@", "AND"};

bool EndsInDigit(const std::string& strWord) {
  return !strWord.empty() && strWord.back() >= '0' && strWord.back() <= '9';
}

void Tidy(std::string& strText, bool bKeepHyphen) {
  GeocodeStringUtils::EraseDelim(strText, bKeepHyphen);
  strText = GeocodeStringUtils::Trimmed(strText);
}

}  // namespace

void SplitStreetLine(const std::string& strLine, std::string& strStreet,
                     std::string& strCrossStreet, std::string& strHouseNumber) {
  std::vector<std::string> vWords;
  GeocodeStringUtils::Split(strLine, " ", vWords);
  strStreet.clear();
  strCrossStreet.clear();
  strHouseNumber.clear();
  (vWords.size() > 1 && EndsInDigit(vWords[0]) ? strHouseNumber : strStreet) = vWords[0];

  std::string* pName = &strStreet;
  // The first word is placed already, so it is never taken for a junction word. After a junction
  // word the rest goes to the cross street, even past a second one.
  for (size_t i = 1; i < vWords.size(); ++i) {
    if (GeocodeStringUtils::findSeperator(kJunctionWords, std::size(kJunctionWords), vWords[i])) {
      pName = &strCrossStreet;
    } else {
      if (!pName->empty()) *pName += ' ';
      *pName += vWords[i];
    }
  }
  Tidy(strHouseNumber, true);
  Tidy(strStreet, false);
  Tidy(strCrossStreet, false);
  // The longer name ends up as the street. This also fills an empty street, as in 5 @ OAK, where
  // OAK moves over.
  if (strCrossStreet.size() > strStreet.size()) strStreet.swap(strCrossStreet);
}
