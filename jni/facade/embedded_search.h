// The library as the Java application sees it: one object for the process. Once Initialize has
// succeeded, any number of threads may search at once.
#pragma once

#include <memory>
#include <string>

#include "facade/embedded_search_impl_base.h"

class EmbeddedSearch {
 public:
  static EmbeddedSearch* GetInstance();

  // Starts the services. After a failure it may be tried again.
  bool Initialize(const std::string& strConfigDir, const std::string& strDataDir);

  // Null when the request is malformed, nothing is found, or a map file could not be read.
  std::unique_ptr<proto::EntitySearchResponse> Search(const proto::EntitySearchRequest& request);
  std::unique_ptr<proto::EntitySuggestionsResponse> Suggestion(
      const proto::EntitySuggestionsRequest& request);

  int GetDataFormatVersion() const;

 private:
  EmbeddedSearch();

  static EmbeddedSearch g_instance;

  std::unique_ptr<EmbeddedSearchImplBase> m_pImpl;
};
