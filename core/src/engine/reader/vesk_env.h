// The encodings that map files may use, and the plugin libraries that some of them come from.
//
// An environment counts its references: its creator holds one, and so does every dataset made for
// it. The registry is filled before the first dataset opens a file and only read afterwards; the
// count may be changed by any thread.
#pragma once

#include <atomic>
#include <memory>

#include "common/attr/attr_mgr.h"

class PluginLoader;
class VeskConfigHandle;

class VeskEnv {
 public:
  // Each gives a new environment, which the caller releases, or null on failure.
  static VeskEnv* CreateInstance();
  static VeskEnv* CreateVeskEnvWithPluginPath(const char* szFolder);
  static VeskEnv* CreateVeskEnv(const VeskConfigHandle& config);
  static VeskEnv* CreateVeskEnv(const char* szConfigPath);

  void AddRef() { ++m_nReferences; }
  void Release();

  AttrMgr& GetAttrMgr() { return m_registry; }

 private:
  VeskEnv();
  ~VeskEnv();

  bool RegisterPlugins();

  AttrMgr m_registry;
  std::atomic<int> m_nReferences{1};
  std::unique_ptr<PluginLoader> m_pLoader;
};

struct ReleaseVeskEnv {
  void operator()(VeskEnv* pEnv) const { pEnv->Release(); }
};

// One reference to an environment.
using VeskEnvPtr = std::unique_ptr<VeskEnv, ReleaseVeskEnv>;
