#include "io/dynamic_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <utility>

int VkDynamicLibrary::LoadDynamicLibrary(const char* szPath) {
  if (szPath == nullptr || szPath[0] == '\0') return -1;
  void* pHandle = dlopen(szPath, RTLD_NOW | RTLD_LOCAL);
  if (pHandle == nullptr) {
    std::fprintf(stderr, "Load library error %s, %s", szPath, DllGetLastError());
    return -1;
  }
  // Closed only now, so that loading the same library again does not unload it in between.
  if (m_pHandle != nullptr) dlclose(m_pHandle);
  m_pHandle = pHandle;
  return 0;
}

int VkDynamicLibrary::UnLoadDynamicLibrary() {
  return m_pHandle != nullptr ? dlclose(std::exchange(m_pHandle, nullptr)) : -1;
}

void* VkDynamicLibrary::GetFunction(const char* szName) const {
  if (m_pHandle == nullptr || szName == nullptr) return nullptr;
  void* pFunction = dlsym(m_pHandle, szName);
  if (pFunction == nullptr) {
    std::fprintf(stderr, "Load function error %s, %s", szName, DllGetLastError());
  }
  return pFunction;
}

const char* DllGetLastError() {
  const char* szError = dlerror();
  return szError != nullptr ? szError : "";
}
