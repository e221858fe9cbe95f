/*
 * Formats a message into a buffer on the stack and hands it to the Android log or, elsewhere, to
 * standard error.
 */
#include "android_log.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

constexpr size_t kMaxLineBytes = 1024;

void WriteLine(const char* szTag, const char* szLine) {
#ifdef __ANDROID__
  __android_log_write(ANDROID_LOG_ERROR, szTag, szLine);
#else
  const auto piece = [](const char* szText) {
    return iovec{const_cast<char*>(szText), std::strlen(szText)};
  };
  const iovec pieces[] = {piece("E/"), piece(szTag), piece(": "), piece(szLine)};
  // One call writes all four pieces, so they need no joining buffer. A failed write is ignored.
  [[maybe_unused]] const ssize_t nWritten = writev(STDERR_FILENO, pieces, std::size(pieces));
#endif
}

}  // namespace

void LogError(const char* szTag, const char* szFormat, ...) {
  char szLine[kMaxLineBytes];
  va_list arguments;
  va_start(arguments, szFormat);
  // Longer messages are cut to 1023 bytes and the closing null.
  std::vsnprintf(szLine, sizeof szLine, szFormat, arguments);
  va_end(arguments);
  WriteLine(szTag, szLine);
}
