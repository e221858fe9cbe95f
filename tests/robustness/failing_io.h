// Makes the calls that open and read files fail, for as long as it lives. The linker sends this
// program's calls here, so the library has no hook for it. It acts on its own thread only.
#pragma once

#include <cstdint>

namespace test {

class FailingIo {
 public:
  // Lets `nGood` calls pass, fails the next `nBad`, and lets the rest pass.
  FailingIo(uint32_t nGood, uint32_t nBad);
  ~FailingIo();
  FailingIo(const FailingIo&) = delete;
  FailingIo& operator=(const FailingIo&) = delete;

  bool HasStruck() const { return m_nCalls > m_nGood; }

  // Counts a call. For one that is to fail, it sets errno.
  static bool FailsThisCall();

 private:
  uint32_t m_nGood;
  uint32_t m_nBad;
  uint32_t m_nCalls = 0;
};

}  // namespace test
