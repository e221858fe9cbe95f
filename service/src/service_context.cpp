/*
 * Keeps the readers of one service in a map that marks each as lent or free, next to counts of
 * those in use and of vacancies.
 */
#include "quilo/service/service_context.h"

namespace quilo {

VeskReader* ServiceContext::GetVeskReader() {
  for (auto& [pReader, bLent] : m_mapLent) {
    if (bLent) continue;
    bLent = true;
    ++m_nInUse;
    return pReader;
  }
  return nullptr;
}

bool ServiceContext::ReleaseVeskReader(VeskReader* pReader) {
  --m_nInUse;
  const auto it = m_mapLent.find(pReader);
  if (it == m_mapLent.end()) return false;
  it->second = false;
  return true;
}

// A reader that is not in the map leaves no vacancy behind.
bool ServiceContext::DiscardVeskReader(VeskReader* pReader) {
  if (!ReleaseVeskReader(pReader)) return false;
  m_mapLent.erase(pReader);
  ++m_nVacancies;
  return true;
}

int ServiceContext::CollectAllFreeVeskReaders(std::vector<VeskReader*>& vReaders) {
  vReaders.clear();
  for (const auto& [pReader, bLent] : m_mapLent) {
    if (!bLent) vReaders.push_back(pReader);
  }
  // Erased in a second pass, because erasing inside the loop over the map would invalidate its
  // iterator.
  for (VeskReader* pReader : vReaders) m_mapLent.erase(pReader);
  return static_cast<int>(vReaders.size());
}

}  // namespace quilo
