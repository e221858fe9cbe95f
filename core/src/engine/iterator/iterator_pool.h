// Keeps a few idle iterators of one type, so that a query does not make one, and grow its buffers
// anew, for every feature set. The pool owns the idle ones and hands out the oldest first.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

template <class T>
class IteratorPool {
 public:
  static constexpr size_t kCapacity = 5;

  IteratorPool() { FreeIterator(std::make_unique<T>()); }

  std::unique_ptr<T> GetIterator() {
    if (m_nIdle == 0) return std::make_unique<T>();
    --m_nIdle;
    return std::move(m_vIdle[std::exchange(m_nOldest, (m_nOldest + 1) % kCapacity)]);
  }

  // Destroys the iterator when the pool is full.
  void FreeIterator(std::unique_ptr<T> pIterator) {
    if (m_nIdle == kCapacity) return;
    pIterator->Reset();
    m_vIdle[(m_nOldest + m_nIdle++) % kCapacity] = std::move(pIterator);
  }

 private:
  std::array<std::unique_ptr<T>, kCapacity> m_vIdle;
  size_t m_nOldest = 0;
  size_t m_nIdle = 0;
};
