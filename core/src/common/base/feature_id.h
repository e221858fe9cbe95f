// The names of features and of road edges. Both are small values, passed by value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// A feature: the dataset-wide id of its feature set and its index in that set. Ordered by set,
// then index. In memory it is the same six little-endian bytes as in a map file.
class FeatureId {
 public:
  static constexpr uint16_t kInvalidSetId = 0xFFFF;
  static constexpr uint32_t kInvalidIndex = 0x7FFFFFFF;
  static constexpr uint32_t kStoredBytes = 6;
  static constexpr uint32_t kStoredBits = 48;

  constexpr FeatureId() : FeatureId(kInvalidSetId, kInvalidIndex) {}
  constexpr FeatureId(uint16_t nSetId, uint32_t nIndex)
      : m_nSetId(nSetId),
        m_nIndexLow(static_cast<uint16_t>(nIndex)),
        m_nIndexHigh(static_cast<uint16_t>(nIndex >> 16)) {}

  constexpr uint16_t SetId() const { return m_nSetId; }
  constexpr uint32_t Index() const { return uint32_t{m_nIndexHigh} << 16 | m_nIndexLow; }
  constexpr bool IsValid() const { return SetId() != kInvalidSetId && Index() != kInvalidIndex; }

  // One number that orders and identifies the feature.
  constexpr uint64_t Ordinal() const { return uint64_t{SetId()} << 32 | Index(); }

  friend constexpr bool operator==(FeatureId a, FeatureId b) { return a.Ordinal() == b.Ordinal(); }
  friend constexpr bool operator!=(FeatureId a, FeatureId b) { return !(a == b); }
  friend constexpr bool operator<(FeatureId a, FeatureId b) { return a.Ordinal() < b.Ordinal(); }

 private:
  // The index is kept in halves so that no member is ever misaligned.
  uint16_t m_nSetId;
  uint16_t m_nIndexLow;
  uint16_t m_nIndexHigh;
};
static_assert(sizeof(FeatureId) == FeatureId::kStoredBytes);

// A road in one direction: 1 along its shape points, 0 against them. Ordered by direction, then
// feature. Stored as the feature id followed by the direction byte.
struct DirectedEdgeId {
  static constexpr uint32_t kStoredBytes = 7;
  static constexpr uint32_t kStoredBits = 56;

  constexpr DirectedEdgeId() = default;
  constexpr DirectedEdgeId(FeatureId id, uint8_t nDirection) : m_id(id), m_nDirection(nDirection) {}

  constexpr bool IsValid() const { return m_id.IsValid(); }
  constexpr bool IsForward() const { return m_nDirection != 0; }
  constexpr DirectedEdgeId Reversed() const { return {m_id, !IsForward()}; }
  constexpr uint64_t Ordinal() const {
    return uint64_t{m_nDirection} << FeatureId::kStoredBits | m_id.Ordinal();
  }

  friend constexpr bool operator==(DirectedEdgeId a, DirectedEdgeId b) {
    return a.Ordinal() == b.Ordinal();
  }
  friend constexpr bool operator!=(DirectedEdgeId a, DirectedEdgeId b) { return !(a == b); }
  friend constexpr bool operator<(DirectedEdgeId a, DirectedEdgeId b) {
    return a.Ordinal() < b.Ordinal();
  }

  FeatureId m_id;
  uint8_t m_nDirection = 0;
};

template <>
struct std::hash<FeatureId> {
  size_t operator()(FeatureId id) const noexcept { return id.Index() * 31u + id.SetId(); }
};

template <>
struct std::hash<DirectedEdgeId> {
  size_t operator()(DirectedEdgeId edge) const noexcept {
    return std::hash<FeatureId>()(edge.m_id) * 2 + edge.m_nDirection;
  }
};
