/*
 * Decides call by call whether a wrapped open or read fails. Each wrapper asks FailsThisCall first
 * and goes on to the real function only if told to pass, so opens and reads draw on one count. A
 * thread without a live FailingIo passes uncounted.
 */
#include "failing_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace test {
namespace {

thread_local FailingIo* g_pFailingIo = nullptr;

}  // namespace

FailingIo::FailingIo(uint32_t nGood, uint32_t nBad) : m_nGood(nGood), m_nBad(nBad) {
  g_pFailingIo = this;
}

FailingIo::~FailingIo() { g_pFailingIo = nullptr; }

bool FailingIo::FailsThisCall() {
  if (!g_pFailingIo) return false;
  FailingIo& io = *g_pFailingIo;
  const uint32_t nCall = io.m_nCalls++;
  // With 2 good and 2 bad, calls 0 and 1 pass, 2 and 3 fail, and 4 passes. The first test keeps
  // the unsigned subtraction from wrapping.
  if (nCall < io.m_nGood || nCall - io.m_nGood >= io.m_nBad) return false;
  errno = EIO;
  return true;
}

}  // namespace test

// The names are the linker's. A 32-bit build calls the second form of each function.
extern "C" {

decltype(fopen) __real_fopen;
decltype(fopen64) __real_fopen64;
decltype(pread) __real_pread;
decltype(pread64) __real_pread64;

std::FILE* __wrap_fopen(const char* szPath, const char* szMode) {
  return test::FailingIo::FailsThisCall() ? nullptr : __real_fopen(szPath, szMode);
}

std::FILE* __wrap_fopen64(const char* szPath, const char* szMode) {
  return test::FailingIo::FailsThisCall() ? nullptr : __real_fopen64(szPath, szMode);
}

ssize_t __wrap_pread(int nFile, void* pBuffer, size_t nBytes, off_t nPos) {
  return test::FailingIo::FailsThisCall() ? -1 : __real_pread(nFile, pBuffer, nBytes, nPos);
}

ssize_t __wrap_pread64(int nFile, void* pBuffer, size_t nBytes, off64_t nPos) {
  return test::FailingIo::FailsThisCall() ? -1 : __real_pread64(nFile, pBuffer, nBytes, nPos);
}
}
