#include "plugin/pf_attr/category_encoding.h"

#include "plugin/base/value_text.h"
#include "utility/text/geocode_string_utils.h"

int CategoryEncoding::KeysForQuery(const char* szText, uint32_t* pKeys) {
  if (!szText || !*szText) return 0;
  std::vector<std::string> vPieces;
  GeocodeStringUtils::Split(szText, ",", vPieces);
  IndexKeys keys(pKeys);
  for (const std::string& strPiece : vPieces) {
    if (!strPiece.empty() || &strPiece == &vPieces.back()) keys.Add(LeadingInteger(strPiece));
  }
  return keys.Count();
}
