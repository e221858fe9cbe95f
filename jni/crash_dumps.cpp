#include "crash_dumps.h"

#include <client/linux/handler/exception_handler.h>
#include <client/linux/handler/minidump_descriptor.h>

#include "android_log.h"

namespace {

constexpr char kLogTag[] = "NativeCrashLog";
constexpr int kNoCrashServer = -1;

bool OnDumpWritten(const google_breakpad::MinidumpDescriptor& descriptor, void* /*pContext*/,
                   bool bSucceeded) {
  // The descriptor names the file that was to be written whether or not it could be.
  if (bSucceeded) {
    LogError(kLogTag, "Crashed!!! Dump path: %s\n", descriptor.path());
  } else {
    LogError(kLogTag, "Crashed!!! No dump was written to %s\n", descriptor.path());
  }
  return bSucceeded;
}

}  // namespace

void setUpBreakpad(const char* szFolder) {
  if (!szFolder || !*szFolder) {
    LogError(kLogTag, "Crash Path empty : %s\n", "");
    return;
  }
  LogError(kLogTag, "Set Crash Path --- Dump path: %s\n", szFolder);
  static google_breakpad::ExceptionHandler handler(
      google_breakpad::MinidumpDescriptor(szFolder), /*filter=*/nullptr, OnDumpWritten,
      /*callback_context=*/nullptr, /*install_handler=*/true, kNoCrashServer);
}
