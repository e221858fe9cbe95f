#include "plugin/geocode_attr/zip_code_impl.h"

#include "plugin/base/value_text.h"

void ZipCodeImpl::AddStoredKey(std::string_view code, IndexKeys& keys) const {
  const int32_t nNumber = LeadingInteger(code);
  if (nNumber > 0) keys.Add(static_cast<uint32_t>(nNumber));
}

void ZipCodeImpl::AddQueryKeys(std::string_view code, IndexKeys& keys) const {
  keys.Add(static_cast<uint32_t>(LeadingInteger(code)));
}
