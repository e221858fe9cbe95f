// A shared object loaded at run time. It stays loaded until UnLoadDynamicLibrary, also when this
// object goes away, since its functions may still be in use. Used by one thread at a time.
#pragma once

class VkDynamicLibrary {
 public:
  // 0, or -1 with the reason on standard error. A library loaded before is let go of once the new
  // one is loaded, and kept when it fails to load.
  int LoadDynamicLibrary(const char* szPath);
  // 0 on success; -1 when nothing is loaded.
  int UnLoadDynamicLibrary();
  // The address of an exported symbol, or null.
  void* GetFunction(const char* szName) const;

 private:
  void* m_pHandle = nullptr;
};

// Why the calling thread's last loading call failed; empty when it did not.
const char* DllGetLastError();
