// The Kiv records of the links between roads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utility/kiv/kiv_feature_ids.h"
#include "utility/kiv/kiv_object.h"

// A feature id and a status: "12,3456:2".
class KivUplinkRef : public KivObject {
 public:
  KivUplinkRef() = default;
  KivUplinkRef(const KivFeatureId& id, uint8_t nStatus) : m_id(id), m_nStatus(nStatus) {}

  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  const KivFeatureId& GetFeatureId() const { return m_id; }
  uint8_t GetStatus() const { return m_nStatus; }
  void SetFeatureId(const KivFeatureId& id) { m_id = id; }
  void SetStatus(uint8_t nStatus) { m_nStatus = nStatus; }

 private:
  KivFeatureId m_id;
  uint8_t m_nStatus = 0;
};

// A road, and 1 for the direction of its shape points or 0 for the other: "12,3456:1".
class KivDirectedEdge : public KivObject {
 public:
  KivDirectedEdge() = default;
  KivDirectedEdge(const KivFeatureId& id, bool bAlongShape)
      : m_id(id), m_bAlongShape(bAlongShape) {}
  explicit KivDirectedEdge(DirectedEdgeId edge)
      : m_id(edge.m_id), m_bAlongShape(edge.IsForward()) {}

  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  DirectedEdgeId ToEdgeId() const { return {m_id.ToFeatureId(), m_bAlongShape}; }
  const KivFeatureId& GetFeatureId() const { return m_id; }
  bool IsDirSameAsShapePoint() const { return m_bAlongShape; }
  void SetFeatureId(const KivFeatureId& id) { m_id = id; }
  void SetDirSameAsShapePoint(bool bAlongShape) { m_bAlongShape = bAlongShape; }

 private:
  KivFeatureId m_id;
  bool m_bAlongShape = false;
};

// The edges that leave a road: "12,3456:1^12,99:0".
class KivDownLinks : public KivObject {
 public:
  // On failure the list holds the edges before the bad one.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetItemCount() const { return static_cast<uint32_t>(m_vEdges.size()); }
  // Null beyond the list.
  const KivDirectedEdge* GetItem(uint32_t nIndex) const;
  void AddItem(const KivDirectedEdge& edge) { m_vEdges.push_back(edge); }

 private:
  std::vector<KivDirectedEdge> m_vEdges;
};
