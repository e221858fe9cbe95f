// A list of feature ids in full. Stored from the next byte boundary: a 32-bit count and six bytes
// for each id.
#pragma once

#include <vector>

#include "common/attr/basic/attr_multi_feature_ids.h"
#include "plugin/base/encoding.h"

// What the encodings of a list share.
class FeatureIdList : public EncodedValue<AttrMultiFeatureIds> {
 public:
  using EncodedValue::EncodedValue;

  uint32_t GetFeatureIdCount() const final { return static_cast<uint32_t>(m_vIds.size()); }
  const FeatureId* GetFeatureId(uint32_t nIndex) const final {
    return nIndex < m_vIds.size() ? &m_vIds[nIndex] : nullptr;
  }

  bool ToKiv(OutputStream* pOut) const final;

 protected:
  template <class List>
  void CopyIds(const List& source) {
    m_vIds.resize(source.GetFeatureIdCount());
    for (uint32_t i = 0; i < m_vIds.size(); ++i) m_vIds[i] = *source.GetFeatureId(i);
  }

  std::vector<FeatureId> m_vIds;
};

class VeskMultiFeatIds final : public FeatureIdList {
 public:
  using FeatureIdList::FeatureIdList;

  // A text that does not parse leaves the ids as they are.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
};

class VeskMultiFeatIdsImpl final
    : public Encoding<VeskMultiFeatIdsImpl, VeskMultiFeatIds, ByteAligned> {
 public:
  static constexpr EncodingId kId{"MultiFeatureIds", 0x03000001};

 private:
  int Measure(RecordCursor& in) const override;
};
