// Which feature type of the map holds which kind of feature, for each service: one table for the
// process. It is written only while no reader is lent, so a thread that holds one may read it.
#pragma once

#include <map>
#include <string>

class VeskConfigHandle;

namespace quilo {

// The service id of "AC" or "RGC"; kUnknownService for anything else.
int GetServiceType(const char* szName);

class FeatTypeInfo {
 public:
  // Adds the names under the root of "DataInfo.xml". A name that is known already is never
  // replaced, because services keep it. Always true.
  static bool Initialize(const VeskConfigHandle& root);

  // Null when the data gives none.
  static const char* GetFeatTypeName(int nServiceId, int nKind);

  // Only for a start-up that failed: no service has taken the names into use.
  static void Forget();

 private:
  static std::map<int, std::map<int, std::string>> s_mapServiceFeatTypeName;
};

}  // namespace quilo
