#include "plugin/geocode_attr/admin_section_impl.h"

void AdminSectionImpl::Reset() {
  m_cities.Reset();
  m_subCities.Reset();
}

int AdminSectionImpl::Load(CommonDataReader& in) {
  LoadCountries(in);
  LoadStates(in);
  m_cities.Load(in);
  m_subCities.Load(in);
  return m_cities.IsPresent() && m_subCities.IsPresent() ? in.BytesRead() : in.Fail();
}

// When the text is one state's whole name and starts no other, only the city is left to choose.
bool AdminSectionImpl::AsksForCities(uint32_t nCountry, std::string_view state) const {
  uint32_t nState = 0;
  return GetStateKeyByString(nCountry, state, nState) &&
         GetStateIdRange(nCountry, state).nCount == 1;
}
