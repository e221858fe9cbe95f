// Lends the readers of a dataset to concurrent callers. A service first gets the readers that are
// reserved for it, then those of a pool that all services share, up to its own maximum.
//
// The data can only be replaced behind the update gate, which one updater holds at a time: while it
// is closed nothing is lent, and whoever closes it waits until every reader is back.
//
// The readers belong to the dataset. All members are thread-safe.
#pragma once

#include <array>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <map>
#include <thread>
#include <utility>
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

  // Wake-ups that are sent once the mutex is let go, so that those woken do not find it still held
  // by the thread that woke them. One operation wakes the waiters of two conditions at most.
  class WakeUps {
   public:
    void Add(boost::condition_variable& condition);
    // The mutex may be held or not.
    void Send();

   private:
    std::array<std::pair<boost::condition_variable*, int>, 2> m_aPending{};
  };

  // Threads that wait on one condition. A newcomer may overtake those woken and not yet running,
  // which keeps the readers busy while they wake. Once they have been overtaken often enough, the
  // next ones woken have a claim that newcomers leave alone, so that nobody waits for ever.
  struct Waiters {
    boost::condition_variable m_condition;
    int m_nWaiting = 0;
    int m_nWoken = 0;
    int m_nClaims = 0;
    int m_nOvertaken = 0;

    void Wait(Lock& lock);
    // Wakes them until as many are woken as can be served.
    void Wake(int nCanServe, WakeUps& wakeUps);
    void WakeAll();
  };

  // A service's borrowers at its maximum, and the number of its borrowers that wait for the pool.
  struct ServiceWaiters : Waiters {
    int m_nForPool = 0;
  };

  Lock LockSoon();

  // The caller of these holds the mutex.
  void WakeAfterReturn(int nServiceId, const ServiceContext& context, bool bPooled,
                       WakeUps& wakeUps);
  void WakeService(ServiceWaiters& service, const ServiceContext& context, WakeUps& wakeUps);
  void WakePool(WakeUps& wakeUps);
  int PoolVacancies() const;
  void CloseGate(Lock& lock);
  void OpenGate();
  bool IsAllContextEmpty() const;
  bool CanEverServe(const ServiceContext& context) const;
  VeskReader* GetReaderFromPool();
  void ReleaseReaderToPool(VeskReader* pReader);
  void ClearReaderPool();
  int Reserve(ServiceContext& context, int nReaders);
  int DestroyIdleReaders(ServiceContext& context);
  void RenewIdleReaders();

  boost::mutex m_mutex;
  bool m_bUpdating = false;
  Waiters m_gate;     // borrowers, while the gate is closed
  Waiters m_updates;  // the updater until every reader is back, and the next one until it opens
  Waiters m_pool;     // borrowers below their maximum, while the shared pool has no reader for them
  // By service id, for every id that can have a context. They outlive the contexts, which an
  // update replaces while their borrowers sleep.
  std::map<int, ServiceWaiters> m_mapWaiters;

  VeskDataset* m_pDataset = nullptr;
  std::map<int, ServiceContext> m_mapContexts;  // by service id

  // The shared pool. A thread gets the reader that it had last, whose memory is still in its
  // processor's cache, or else the one that came back last.
  int m_nLimit = 0;
  int m_nCreated = 0;
  std::vector<FreeReader> m_vFreeReaders;
};

}  // namespace quilo
