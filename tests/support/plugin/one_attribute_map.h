// An open map of features that have one attribute, for tests of index keys and of FromFeature:
//
//   OneAttributeMap map(&ZipCodeImpl::_instance, attribute, {{record, {94085}}, {other, {2134}}});
//   EXPECT_THAT(map.Find("02134"), ElementsAre(1));
#pragma once

#include <string>
#include <vector>

#include "common/attr/attr_impl_base.h"
#include "support/engine/test_dataset.h"

namespace test {

struct FiledValue {
  BitWriter m_record;
  std::vector<uint32_t> m_vIndexKeys = {};
};

class OneAttributeMap {
 public:
  // One feature for each value, numbered from 0, and a last one without a value.
  OneAttributeMap(AttrImplBase* (*create)(), AttributeSpec attribute,
                  const std::vector<FiledValue>& vValues);

  VeskReader& Reader() { return m_data.Reader(); }
  FeatureId Id(size_t nFeature) const { return m_vIds.at(nFeature); }

  // The numbers of the features that a query for the text finds, in ascending order.
  std::vector<size_t> Find(const std::string& strText);

 private:
  std::string m_strAttribute;
  std::vector<FeatureId> m_vIds;
  TestDataset m_data;
};

// What KeysForQuery gives, in an array of exactly the promised room.
std::vector<uint32_t> KeysOfQuery(AttrImplBase& plugin, const char* szText);

}  // namespace test
