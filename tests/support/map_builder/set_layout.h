// The choices that all feature sets of a built map share.
#pragma once

#include <string>
#include <vector>

#include "support/engine/map_writer.h"
#include "support/map_builder/map_builder.h"
#include "support/map_builder/map_plan.h"
#include "support/plugin/feature_id_writers.h"

namespace test {

// All that a set is built from.
struct MapContent {
  bool IsCompact() const { return m_eForm == MapForm::kCompact; }

  const MapSource& m_source;
  MapPlan m_plan;
  MapForm m_eForm;
};

// The side of a set's smallest cells.
enum class CellSize : int32_t { kBlock = 2000, kTown = 50000 };

// A set for features within `box`. Its key space reaches well beyond.
SetSpec LayOutSet(const MapContent& content, std::string strType, VESK_GEOMETRY_TYPE eGeometry,
                  const BinRectangle& box, CellSize eCells);

// Each adds an attribute of references to other features and gives every feature of the set its
// value, in the order in which the features were added.
void PutReferences(const MapContent& content, SetWriter& set, const char* szName,
                   const std::vector<FeatureId>& vTargets);
void PutReferenceLists(const MapContent& content, SetWriter& set, const char* szName,
                       const std::vector<std::vector<FeatureId>>& vTargets);

}  // namespace test
