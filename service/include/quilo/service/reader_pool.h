// Lends the readers of a dataset to concurrent callers. A service first gets the readers that are
// reserved for it, then those of a pool that all services share, up to its own maximum.
//
// The data can only be replaced behind the update gate, which one updater holds at a time: while it
// is closed nothing is lent, and whoever closes it waits until every reader is back.
//
// The readers belong to the dataset. All members are thread-safe.
#pragma once

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <map>
#include <thread>
#include <vector>

#include "quilo/service/service_context.h"

class VeskDataset;
class VeskReader;

namespace quilo {

class ServiceConfigManager;

class ReaderPool {
 public:
  // Starts to lend from a dataset, and creates the reserved readers. No reader may be on loan.
  void Attach(VeskDataset& dataset, const ServiceConfigManager& config);
  // Lends nothing from now on. No reader may be on loan.
  void Detach();

  // Waits for a reader. Null when waiting is of no use: there is no data, or the quotas leave the
  // service no reader at all.
  VeskReader* GetVeskReader(int nServiceId);
  // How many readers the service may hold at once.
  int GetMaxReaders(int nServiceId);
  // Takes the id that the reader was lent to. Null is ignored.
  void ReleaseVeskReader(int nServiceId, VeskReader* pReader);
  // Takes a reader back and destroys it. A new one takes its place when one is needed.
  void DiscardVeskReader(int nServiceId, VeskReader* pReader);

  // Closes the gate and destroys all readers once they are back. The caller must hold none.
  void BeginUpdate();
  void EndUpdate();

  // Destroys the idle readers with their caches, and replaces those that are reserved.
  void FreeIdleReaders();
  // The same once every reader is idle.
  void FreeAllReaders();

 private:
  using Lock = boost::unique_lock<boost::mutex>;

  struct FreeReader {
    VeskReader* m_pReader;
    std::thread::id m_lastUser;
  };

  Lock LockSoon();

  // The caller of these holds the mutex.
  void WakeAfterReturn(int nServiceId);
  void CloseGate(Lock& lock);
  void OpenGate();
  bool IsAllContextEmpty() const;
  bool CanEverServe(const ServiceContext& context) const;
  bool IsPoolExhausted() const { return m_vFreeReaders.empty() && m_nCreated >= m_nLimit; }
  VeskReader* GetReaderFromPool();
  void ReleaseReaderToPool(VeskReader* pReader);
  void ClearReaderPool();
  int Reserve(ServiceContext& context, int nReaders);
  int DestroyIdleReaders(ServiceContext& context);
  void RenewIdleReaders();

  boost::mutex m_mutex;
  bool m_bUpdating = false;
  // The updater waits here until every reader is back, and the next one until the gate opens.
  boost::condition_variable m_updateCondition;
  // Borrowers below their maximum wait here while the shared pool has no reader for them, and all
  // borrowers while the gate is closed.
  boost::condition_variable m_poolCondition;
  // Each service's borrowers at its maximum, by service id, for every id that can have a context.
  // They outlive the contexts, which an update replaces while their borrowers sleep.
  std::map<int, boost::condition_variable> m_mapConditions;

  VeskDataset* m_pDataset = nullptr;
  std::map<int, ServiceContext> m_mapContexts;  // by service id

  // The shared pool. A thread gets the reader that it had last, whose memory is still in its
  // processor's cache, or else the one that came back last.
  int m_nLimit = 0;
  int m_nCreated = 0;
  std::vector<FreeReader> m_vFreeReaders;
};

}  // namespace quilo
