// Loads encodings that are built as shared objects of their own. The loader owns the libraries and
// must outlive every codec made from them. Used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "io/dynamic_library.h"

class AttrMgr;
struct RegisterAttrImpl;

inline constexpr char PLUGIN_NAME_PATTERN[] = ".so";

// The C function "ListEncoding" of a plugin library. Given null it returns the number of encodings;
// given that many empty records it fills them.
using ListEncodingFunction = int (*)(RegisterAttrImpl*);

// One library, unloaded with this object.
class PluginObject {
 public:
  PluginObject() = default;
  PluginObject(const PluginObject&) = delete;
  PluginObject& operator=(const PluginObject&) = delete;
  ~PluginObject() { Close(); }

  bool Open(const char* szPath);
  void Close();
  // Null when nothing is loaded or the library lacks the export.
  ListEncodingFunction GetPluginHandle() const;

 private:
  VkDynamicLibrary m_library;
};

class PluginLoader {
 public:
  ~PluginLoader() { UnLoad(); }

  // Loads every plugin file of a directory and returns the number of libraries now held. 0 when the
  // directory has none, or as soon as one fails; those loaded before it stay.
  uint32_t Load(const char* szDir);
  // Keeps the library only when it has the export.
  bool LoadPlugin(const std::string& strPath);
  // Replaces vPaths by the plugin files of a directory and returns their number.
  static uint32_t SearchPlugin(const char* szDir, std::vector<std::string>& vPaths);
  // Returns the number of libraries that were held.
  uint32_t UnLoad();

  // Registers the encodings of every library, in loading order. False when one cannot list them.
  bool RegisterEncodings(AttrMgr& registry) const;

 private:
  std::vector<std::unique_ptr<PluginObject>> m_vPlugins;
};
