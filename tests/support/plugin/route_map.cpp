/*
 * Builds a set of parallel two-point roads, then adds route attributes once the caller has
 * described them. Road i is feature i throughout. The constructor fills in the ids early because
 * JoinRoads copies them into the links, and Open encodes the roads as they are by then.
 */
#include "support/plugin/route_map.h"

#include <stdexcept>

#include "plugin/rf_attr/route_attr_ex_impl.h"
#include "plugin/rf_attr/route_attr_impl.h"
#include "support/engine/shape_encodings.h"

namespace test {

RouteMap::RouteMap(uint32_t nRoads, std::string strType)
    : m_set(m_map.AddSet({std::move(strType), kGeometryPolyline})), m_vRoads(nRoads) {
  const int nShape = m_set.AddAttribute(LineAttribute());
  for (int32_t x = 0; x < static_cast<int32_t>(nRoads); ++x) {
    const Points vShape = {{x, 0}, {x, 10}};
    m_set.Put(m_set.AddFeature(BoundsOf(vShape)), nShape, EncodeLine(vShape));
  }
  for (uint32_t i = 0; i < nRoads; ++i) m_vRoads[i].m_id = m_set.Id(i);
}

VeskReader& RouteMap::Open(RouteForm eForm, std::string strAttribute) {
  const RouteWriter routes(eForm, m_vRoads);
  const int nRoutes = m_set.AddAttribute(routes.Attribute());
  // The writer names its attribute "RA", which is replaced here by the caller's choice.
  m_set.Attribute(nRoutes).m_strName = std::move(strAttribute);
  for (uint32_t i = 0; i < m_vRoads.size(); ++i) {
    if (m_vRoads[i].m_id.IsValid()) m_set.Put(i, nRoutes, routes.Record(m_vRoads[i]));
  }
  RegisterShapeEncodings(m_data);
  // Both plugins are registered whatever the form, so this part does not depend on eForm.
  m_data.Register<RouteAttrImpl>();
  m_data.Register<RouteAttrExImpl>();
  if (m_data.Open(m_map) != VESK_OK) throw std::runtime_error("the map does not open");
  return m_data.Reader();
}

}  // namespace test
