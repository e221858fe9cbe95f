// Writes the encodings of references to other features. A record of VeskFeatIdImpl is simply
// BitWriter().Id(target). The writers of the coded forms are made from all the references of one
// feature set, and throw std::invalid_argument for others.
#pragma once

#include <vector>

#include "support/utility/code_writers.h"

namespace test {

// For VeskMultiFeatIdsImpl.
BitWriter FeatureIdListRecord(const std::vector<FeatureId>& vTargets);

// For VeskFeatIdV1Impl.
class FeatureIdV1Writer {
 public:
  // Each link is an owner and its target.
  explicit FeatureIdV1Writer(const std::vector<FeatIdWriter::Link>& vLinks) : m_ids(vLinks) {}

  Bytes CommonData() const;
  BitWriter Record(FeatureId owner, FeatureId target) const;

 private:
  FeatIdWriter m_ids;
};

// For VeskMultiFeatIdsImplV2, which reads no list longer than its kMaxIds.
class FeatureIdListV2Writer {
 public:
  struct List {
    FeatureId m_owner;
    std::vector<FeatureId> m_vTargets;
  };

  explicit FeatureIdListV2Writer(const std::vector<List>& vLists);

  Bytes CommonData() const;
  BitWriter Record(const List& list) const;

 private:
  HuffmanWriter<uint32_t> m_counts;
  FeatIdWriter m_ids;
};

}  // namespace test
