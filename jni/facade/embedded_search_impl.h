// Turns requests into calls of the two services, and their results into responses. It holds no
// state but the lines of searches that wait for a reader.
#pragma once

#include "facade/embedded_search_impl_base.h"
#include "facade/search_query.h"

class EmbeddedSearchImpl : public EmbeddedSearchImplBase {
 public:
  std::unique_ptr<proto::EntitySearchResponse> Search(
      const proto::EntitySearchRequest& request) override;
  std::unique_ptr<proto::EntitySuggestionsResponse> Suggestion(
      const proto::EntitySuggestionsRequest& request) override;

 private:
  static std::unique_ptr<proto::EntitySearchResponse> SearchAC(
      const proto::EntitySearchRequest& request, AddressQuery query);
  static std::unique_ptr<proto::EntitySearchResponse> SearchRGC(
      const proto::EntitySearchRequest& request, const ReverseQuery& query);
};
