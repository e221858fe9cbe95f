/*
 * Answers routing questions about a feature through one shared object. The getters other than
 * GetShortcutLevel fetch the feature's RouteAttrsValue with GetRouteAttrs and turn a null into an
 * answer of their own, so callers need not check for it.
 */
#include "utility/route/route_attr_access.h"

#include <algorithm>

#include "engine/reader/vesk_reader.h"
#include "network/route_attrs_access.h"
#include "utility/route/shortcut_common.h"
#include "utility/route/vesk_helper_ex.h"

const RouteAttrAccess& RouteAttrAccess::Instance() {
  // Built on the first call; the language guarantees that this happens once, even with several
  // threads.
  static const RouteAttrAccess instance;
  return instance;
}

const RouteAttrsValue* RouteAttrAccess::GetRouteAttrs(FeatureId id, VeskReader* pReader) const {
  // Must come before the key is looked up, since that step dereferences the reader.
  if (!id.IsValid() || !pReader) return nullptr;
  return pReader->GetAttribute<RouteAttrsValue>(id, GetRouteAttrsKey(*pReader, id));
}

bool RouteAttrAccess::GetUpLink(FeatureId id, VeskReader* pReader, DirectedEdgeId& edge,
                                bool bForward) const {
  const RouteAttrsValue* pValue = GetRouteAttrs(id, pReader);
  return pValue && pValue->GetUpLink(edge, bForward);
}

void RouteAttrAccess::GetEndPoint(FeatureId id, VeskReader* pReader, bool bEnd,
                                  BinPoint& point) const {
  // Reset first, so that a missing value does not leave the caller's old point in place.
  point = BinPoint();
  if (const RouteAttrsValue* pValue = GetRouteAttrs(id, pReader)) pValue->GetEndPoint(point, bEnd);
}

uint32_t RouteAttrAccess::GetRestrictions(FeatureId id, VeskReader* pReader,
                                          const Restriction** ppFirst, bool bEnd) const {
  const RouteAttrsValue* pValue = GetRouteAttrs(id, pReader);
  return pValue ? pValue->GetRestrictions(ppFirst, bEnd, 0) : HandOutRestrictions({}, ppFirst);
}

int RouteAttrAccess::GetTrafficDirectionFlow(DirectedEdgeId edge, VeskReader* pReader) const {
  const RouteAttrsValue* pValue = GetRouteAttrs(edge.m_id, pReader);
  return pValue ? VeskHelperEx::GetTrafficDirectionFlow(edge, pReader, *pValue) : 0;
}

// Counts from the base level and cuts lower ones to 0: kBaseLevel + 2 gives 2, kBaseLevel - 1
// gives 0.
int RouteAttrAccess::GetShortcutLevel(FeatureId id, VeskReader* pReader) const {
  return std::max(ShortcutCommon::GetFeatureScLevel(id, pReader) - ShortcutCommon::kBaseLevel, 0);
}
