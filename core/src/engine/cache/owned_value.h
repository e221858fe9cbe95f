// A value that a reader has had a plugin make, and gives back to that plugin in the end.
#pragma once

#include "common/attr/attr_impl_base.h"
#include "engine/reader/interface_cast.h"

class OwnedValue {
 public:
  OwnedValue(AttrImplBase& plugin, VeskReader* pReader)
      : m_plugin(plugin), m_pValue(plugin.CreateAttribute(pReader)) {}
  ~OwnedValue() { m_plugin.DestroyAttribute(m_pValue); }
  OwnedValue(const OwnedValue&) = delete;
  OwnedValue& operator=(const OwnedValue&) = delete;

  // Null when the plugin made none.
  AttrValue* Get() const { return m_pValue; }

  // The value through an interface, or null. The last answer is remembered.
  void* As(InterfaceCast cast) {
    if (cast != m_lastCast) {
      m_lastCast = cast;
      m_pLastInterface = cast(m_pValue);
    }
    return m_pLastInterface;
  }

 private:
  AttrImplBase& m_plugin;
  AttrValue* m_pValue;
  InterfaceCast m_lastCast = nullptr;
  void* m_pLastInterface = nullptr;
};
