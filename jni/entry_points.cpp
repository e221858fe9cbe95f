// The native methods of com.corvane.app.android.jni.EmbeddedEntityJNI. Any Java thread may call
// any of them at any time. Every failure is false, null or 0: no exception of either language
// crosses here.
#include <jni.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "crash_dumps.h"
#include "exit_guard.h"
#include "facade/embedded_search.h"
#include "java_values.h"

namespace {

constexpr char kCrashFolderProperty[] = "entity_crash_log";

std::mutex g_startUpMutex;
// Null until a start-up has succeeded.
std::atomic<EmbeddedSearch*> g_pSearch{nullptr};

// The crash handler comes first, so that it covers the rest of the start-up. All strings are
// fetched from Java before the guard is made, since nothing may call into Java while it is held.
bool StartUp(JNIEnv* pEnv, jstring configDir, jstring dataDir) {
  setUpBreakpad(getPropertyValue(pEnv, kCrashFolderProperty).value_or("").c_str());
  const std::string strConfigDir = ToUtf8(pEnv, configDir);
  const std::string strDataDir = ToUtf8(pEnv, dataDir);

  const ExitGuard guard;
  if (guard.CameTooLate()) return false;
  const std::lock_guard lock(g_startUpMutex);
  // A repeated call succeeds without looking at its folders; those of the first success stay.
  if (g_pSearch) return true;
  EmbeddedSearch* pSearch = EmbeddedSearch::GetInstance();
  if (!pSearch->Initialize(strConfigDir, strDataDir)) return false;
  // Set only after success, so other threads never see a service that is half started. After a
  // failure it stays null and the next call tries again.
  g_pSearch = pSearch;
  return true;
}

// Parsing and serializing use Java and so stay outside the guard, which covers the search alone.
template <class Request, class Response>
jbyteArray Answer(JNIEnv* pEnv, jbyteArray requestBytes,
                  std::unique_ptr<Response> (EmbeddedSearch::*ask)(const Request&)) noexcept try {
  EmbeddedSearch* pSearch = g_pSearch;
  Request request;
  if (!pSearch || !ParseMessage(pEnv, requestBytes, request)) return nullptr;
  std::unique_ptr<Response> pResponse;
  // The guard lives until the end of this statement. If the process is already exiting, the
  // response stays null and so does the answer.
  if (const ExitGuard guard; !guard.CameTooLate()) pResponse = (pSearch->*ask)(request);
  return pResponse ? SerializeMessage(pEnv, *pResponse) : nullptr;
} catch (...) {
  return nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_corvane_app_android_jni_EmbeddedEntityJNI_Initialize(
    JNIEnv* pEnv, jobject, jstring configDir, jstring dataDir) try {
  return StartUp(pEnv, configDir, dataDir) ? JNI_TRUE : JNI_FALSE;
} catch (...) {
  return JNI_FALSE;
}

JNIEXPORT jbyteArray JNICALL Java_com_corvane_app_android_jni_EmbeddedEntityJNI_Search(
    JNIEnv* pEnv, jobject, jbyteArray request) {
  return Answer(pEnv, request, &EmbeddedSearch::Search);
}

JNIEXPORT jbyteArray JNICALL Java_com_corvane_app_android_jni_EmbeddedEntityJNI_Suggestion(
    JNIEnv* pEnv, jobject, jbyteArray request) {
  return Answer(pEnv, request, &EmbeddedSearch::Suggestion);
}

JNIEXPORT jint JNICALL
Java_com_corvane_app_android_jni_EmbeddedEntityJNI_GetDataFormatVersion(JNIEnv*, jobject) {
  // Read once, so that the test and the call use the same pointer.
  EmbeddedSearch* pSearch = g_pSearch;
  return pSearch ? pSearch->GetDataFormatVersion() : 0;
}

}  // extern "C"
