// The base of the services, each of which exists once in the process.
#pragma once

class VeskConfigHandle;

namespace quilo {

class ServiceObject {
 public:
  virtual ~ServiceObject() = default;
  ServiceObject(const ServiceObject&) = delete;
  ServiceObject& operator=(const ServiceObject&) = delete;

  virtual bool Initialize(VeskConfigHandle&) { return true; }
  virtual void Abort() {}

 protected:
  explicit ServiceObject(int nServiceId) : m_nServiceId(nServiceId) {}

  const int m_nServiceId;  // under which it borrows readers
};

}  // namespace quilo
