/*
 * Loads the country and state tables and turns a query text into index keys. A country's number is
 * its position in the list that LoadCountries leaves, and both the keys and the name lookups rely
 * on that numbering.
 */
#include "plugin/geocode_attr/admin_table_encoding.h"

#include <algorithm>

int AdminTableEncoding::KeysForQuery(const char* szText, uint32_t* pKeys) {
  CityQuery query;
  // A text that cannot be parsed gives 0 keys.
  if (!query.ParseQuery(szText)) return 0;

  IndexKeys keys(pKeys);
  const std::string& strCountry = query.m_admin.GetCountry();
  for (uint32_t nCountry = 0; nCountry < CountryCount(); ++nCountry) {
    if (strCountry.empty()) {
      // Without a country in the query, the key of every whole country is asked for.
      keys.Add(KeyOfCountry(nCountry));
    } else if (strCountry == m_vCountries[nCountry]) {
      AddKeysInCountry(nCountry, query, keys);
    }
  }
  return keys.Count();
}

std::string AdminTableEncoding::GetCountry(uint32_t nCountry) const {
  return nCountry < m_vCountries.size() ? m_vCountries[nCountry] : std::string();
}

std::vector<std::string> AdminTableEncoding::ReadTextList(CommonDataReader& in) {
  const uint32_t nCount = in.U32();
  // Each text takes at least its terminator, so a count above the number of bytes left cannot be
  // right.
  if (nCount > in.BytesLeft()) in.Fail();
  std::vector<std::string> vTexts;
  while (in.Ok() && vTexts.size() < nCount) vTexts.push_back(in.TerminatedText());
  return vTexts;
}

void AdminTableEncoding::LoadCountries(CommonDataReader& in) {
  m_vCountries = ReadTextList(in);
  // The sort must come first, as unique drops only equal neighbours. The stored list B, A, B
  // becomes A, B, which gives A the number 0 and B the number 1.
  std::sort(m_vCountries.begin(), m_vCountries.end());
  m_vCountries.erase(std::unique(m_vCountries.begin(), m_vCountries.end()), m_vCountries.end());
}

void AdminTableEncoding::LoadStates(CommonDataReader& in) {
  const std::vector<BYTE> vBlock = in.SizedSection();
  if (!m_states.Init(vBlock.data(), vBlock.size())) in.Fail();
}
