// Writes the encodings of postal codes. They share their records, and differ in their index keys.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/engine/map_writer.h"

namespace test {

BitWriter ZipCodeRecord(const std::vector<std::string>& vCodes);

// For ZipCodeImpl, which has no common data.
std::vector<uint32_t> NumericZipCodeKeys(const std::vector<std::string>& vCodes);

// For ZipCodeV1Impl. It is made from all the codes of a feature set.
class ZipCodeV1Writer {
 public:
  explicit ZipCodeV1Writer(const std::set<std::string>& codes);

  const Bytes& CommonData() const { return m_commonData; }
  // As "Zip Code", with the common data.
  AttributeSpec Attribute() const;
  std::vector<uint32_t> IndexKeys(const std::vector<std::string>& vCodes) const;

 private:
  std::map<std::string, uint32_t> m_keys;
  Bytes m_commonData;
};

}  // namespace test
