// One service's share of the readers: how many it holds and may hold, and those that are kept for
// it alone. The readers belong to the dataset. The reader pool's mutex guards it.
#pragma once

#include <map>
#include <utility>
#include <vector>

class VeskReader;

namespace quilo {

class ServiceContext {
 public:
  explicit ServiceContext(int nMaximum) : m_nMaximum(nMaximum) {}

  int Maximum() const { return m_nMaximum; }
  int InUse() const { return m_nInUse; }
  bool HasReservedReaders() const { return !m_mapLent.empty(); }

  // Lends a reserved reader; null when none is idle.
  VeskReader* GetVeskReader();
  // Counts a reader that the shared pool has lent to the service.
  void CountPooledReader() { ++m_nInUse; }
  // Takes back either kind. False for one that has to go back to the shared pool.
  bool ReleaseVeskReader(VeskReader* pReader);
  // The same for a reader that is to be destroyed. A reserved one leaves a vacancy.
  bool DiscardVeskReader(VeskReader* pReader);
  // The number of vacancies, which the caller is to fill.
  int TakeVacancies() { return std::exchange(m_nVacancies, 0); }

  // Adds a reserved reader.
  void PrepareVeskReader(VeskReader* pReader) { m_mapLent.emplace(pReader, false); }
  // Gives up the idle reserved readers, which replace the list's content. Gives their number.
  int CollectAllFreeVeskReaders(std::vector<VeskReader*>& vReaders);

 private:
  int m_nInUse = 0;
  int m_nVacancies = 0;
  int m_nMaximum;
  std::map<VeskReader*, bool> m_mapLent;  // by reserved reader
};

}  // namespace quilo
