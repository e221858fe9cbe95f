/*
 * Loads countries, states and cities in their stored order, failing without cities.
 */
#include "plugin/geocode_attr/admin_section_v1_impl.h"

int AdminSectionV1Impl::Load(CommonDataReader& in) {
  LoadCountries(in);
  LoadStates(in);
  m_cities.Load(in);
  return m_cities.IsPresent() ? in.BytesRead() : in.Fail();
}
