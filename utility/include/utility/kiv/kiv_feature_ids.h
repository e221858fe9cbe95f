// The Kiv records that name features.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/base/feature_id.h"
#include "utility/kiv/kiv_object.h"

// The set id and the index: "12,3456".
class KivFeatureId : public KivObject {
 public:
  KivFeatureId() = default;
  KivFeatureId(uint16_t nSetId, uint32_t nIndex) : m_id(nSetId, nIndex) {}
  explicit KivFeatureId(FeatureId id) : m_id(id) {}

  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  FeatureId ToFeatureId() const { return m_id; }
  uint16_t GetFeatSetID() const { return m_id.SetId(); }
  uint32_t GetFeatIndex() const { return m_id.Index(); }
  void SetFeatSetID(uint16_t nSetId) { m_id = {nSetId, m_id.Index()}; }
  void SetFeatIndex(uint32_t nIndex) { m_id = {m_id.SetId(), nIndex}; }

 private:
  FeatureId m_id;
};

// A list of ids: "12,3456!12,3457".
class KivMultiFeatureIds : public KivObject {
 public:
  KivMultiFeatureIds() = default;
  explicit KivMultiFeatureIds(std::vector<FeatureId> vIds) : m_vIds(std::move(vIds)) {}

  // Appends to the list, up to the first piece that is no id.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetFeatureIdCount() const { return static_cast<uint32_t>(m_vIds.size()); }
  // Null beyond the list.
  const FeatureId* GetFeatureId(uint32_t nIndex) const;
  void AddFeatureID(const FeatureId& id) { m_vIds.push_back(id); }

 private:
  std::vector<FeatureId> m_vIds;
};

// Two features, as the set id and both indexes, "12,3456,99", or, when they lie in different sets,
// as both ids, "12,3456,13,99". The index of an invalid id is left empty.
class KivDoubleFeatureIds : public KivObject {
 public:
  KivDoubleFeatureIds() = default;
  KivDoubleFeatureIds(const FeatureId& first, const FeatureId& second)
      : m_first(first), m_second(second) {}

  // Takes either form. An empty set id or index stands for an invalid id.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  const FeatureId& Get1stFeatureId() const { return m_first; }
  const FeatureId& Get2ndFeatureId() const { return m_second; }

 private:
  FeatureId m_first;
  FeatureId m_second;
};
