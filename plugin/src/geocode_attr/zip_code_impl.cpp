/*
 * Uses the integer at the start of a zip code as its index key, and splits a query at commas to
 * look up several codes.
 */
#include "plugin/geocode_attr/zip_code_impl.h"

#include <string>
#include <vector>

#include "plugin/base/value_text.h"
#include "utility/text/geocode_string_utils.h"

void ZipCodeImpl::AddStoredKey(std::string_view code, IndexKeys& keys) const {
  const int32_t nNumber = LeadingInteger(code);
  // Codes without a positive number are left out of the index.
  if (nNumber > 0) keys.Add(static_cast<uint32_t>(nNumber));
}

void ZipCodeImpl::AddQueryKeys(std::string_view text, IndexKeys& keys) const {
  std::vector<std::string> vCodes;
  GeocodeStringUtils::Split(text, ",", vCodes);
  for (const std::string& strCode : vCodes) {
    keys.Add(static_cast<uint32_t>(LeadingInteger(strCode)));
  }
}
