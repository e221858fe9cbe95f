/*
 * Writes postal codes as records, and makes index keys for them in two ways: from the digits of a
 * code, or from its rank among all codes of the set.
 */
#include "support/plugin/zip_code_writer.h"

#include <cstdlib>

#include "plugin/geocode_attr/zip_code_v1_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/utility/word_trie_writer.h"

namespace test {

BitWriter ZipCodeRecord(const std::vector<std::string>& vCodes) {
  BitWriter out;
  out.Align().U32(static_cast<uint32_t>(vCodes.size()));
  for (const std::string& strCode : vCodes) out.TerminatedText(strCode);
  return out;
}

std::vector<uint32_t> NumericZipCodeKeys(const std::vector<std::string>& vCodes) {
  std::vector<uint32_t> vKeys;
  for (const std::string& strCode : vCodes) {
    // Leading zeros are lost and reading stops at the first other character: "02134" gives 2134
    // and "90210-1234" gives 90210. A code that starts with a letter gives 0 and so no key, which
    // can leave fewer keys than codes.
    const long long nNumber = std::strtoll(strCode.c_str(), nullptr, 10);
    if (nNumber > 0) {
      vKeys.push_back(static_cast<uint32_t>(std::min<long long>(nNumber, INT32_MAX)));
    }
  }
  return vKeys;
}

ZipCodeV1Writer::ZipCodeV1Writer(const std::set<std::string>& codes) {
  uint32_t nKey = 0;
  // Keys count from 1 in the sorted order of the set.
  for (const std::string& strCode : codes) m_keys[strCode] = ++nKey;
  const Bytes image = codes.empty() ? Bytes() : WriteListTrie(codes);
  m_commonData = BitWriter().Sized(image).Data();
}

AttributeSpec ZipCodeV1Writer::Attribute() const {
  return AttributeOf<ZipCodeV1Impl>("Zip Code", m_commonData);
}

std::vector<uint32_t> ZipCodeV1Writer::IndexKeys(const std::vector<std::string>& vCodes) const {
  std::vector<uint32_t> vKeys;
  // Throws std::out_of_range for a code that the writer was not made from.
  for (const std::string& strCode : vCodes) vKeys.push_back(m_keys.at(strCode));
  return vKeys;
}

}  // namespace test
