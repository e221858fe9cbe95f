// The decodes under way on one reader, the outermost first. A decoder may read an attribute of
// another feature, whose decoder may read another again, and so on. The chain refuses a decode that
// would close a circle, where the same attribute of the same feature is already being decoded, and
// one that would nest deeper than any sound map does, so that a damaged map can neither recurse
// without end nor exhaust the stack.
//
// Once it has refused, the chain is broken: it refuses every decode, and the reader every record,
// until its outermost decode has ended. A decoder that gets by without some of its references thus
// does not try each of them on a damaged map, and the next decode starts a chain of its own.
#pragma once

#include <array>
#include <cstdint>

#include "common/base/feature_id.h"

class DecodeChain {
 public:
  // Real chains are a few links long. A link of a simple decoder takes some 400 bytes of stack, so
  // this many stay far within that of any thread.
  static constexpr uint32_t kMaxLinks = 64;

  // One decode's place in the chain, for as long as it runs. It is false when the decode was
  // refused.
  class Link {
   public:
    Link(DecodeChain& chain, FeatureId id, int nLocal)
        : m_pChain(chain.Enter(id, nLocal) ? &chain : nullptr) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() {
      if (m_pChain) m_pChain->Leave();
    }

    explicit operator bool() const { return m_pChain != nullptr; }

   private:
    DecodeChain* m_pChain;
  };

  bool IsBroken() const { return m_bBroken; }

 private:
  struct Decode {
    FeatureId m_id;
    int m_nLocal = 0;
  };

  bool Enter(FeatureId id, int nLocal) {
    if (m_bBroken) return false;
    for (uint32_t i = 0; i < m_nLinks; ++i) {
      if (m_aDecodes[i].m_nLocal == nLocal && m_aDecodes[i].m_id == id) m_bBroken = true;
    }
    if (m_nLinks == kMaxLinks) m_bBroken = true;
    if (m_bBroken) return false;
    m_aDecodes[m_nLinks++] = {id, nLocal};
    return true;
  }

  void Leave() {
    if (--m_nLinks == 0) m_bBroken = false;
  }

  std::array<Decode, kMaxLinks> m_aDecodes;
  uint32_t m_nLinks = 0;
  bool m_bBroken = false;
};
