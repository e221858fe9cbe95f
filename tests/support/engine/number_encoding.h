// An encoding of varying length for tests of the reader. A value is a flag, the id of another
// feature if the flag is set, a 6-bit width and a number of that width. Its meaning is that number,
// plus the one byte of common data, plus the other feature's value of the attribute "A".
#pragma once

#include <optional>
#include <string>

#include "common/attr/attr_value.h"
#include "support/engine/test_dataset.h"

namespace test {

class Number : public AttrValue {
 public:
  virtual uint32_t Get() const = 0;
  // How often this object has been decoded into.
  virtual int GetDecodeCount() const = 0;
};

// A dataset that knows the encoding.
class NumberDataset : public TestDataset {
 public:
  explicit NumberDataset(const CacheSizes& caches = kLargeCaches);
};

AttributeSpec NumberAttribute(std::string strName);

// In as few bits as will do.
BitWriter EncodeNumber(uint32_t nNumber, FeatureId addend = {});
// A value that can be neither measured nor decoded.
BitWriter EncodeBadNumber();

// Adds a set of one feature, whose values are `nFirstValue` and the numbers after it.
FeatureId AddNumbers(MapWriter& map, const std::string& strType,
                     const std::vector<std::string>& vAttributes, uint32_t nFirstValue);

// By the attribute's key among those of the feature's type.
std::optional<uint32_t> ReadNumber(const VeskReader& reader, FeatureId id, const char* szAttribute);

}  // namespace test
