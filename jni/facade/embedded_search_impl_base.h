// What the search facade asks of its implementation: a response for a request, or null when the
// request is malformed or nothing is found.
#pragma once

#include <memory>

#include "protocol/entity.pb.h"

namespace proto = com::corvane::proto;

class EmbeddedSearchImplBase {
 public:
  virtual ~EmbeddedSearchImplBase() = default;

  virtual std::unique_ptr<proto::EntitySearchResponse> Search(
      const proto::EntitySearchRequest& request) = 0;
  virtual std::unique_ptr<proto::EntitySuggestionsResponse> Suggestion(
      const proto::EntitySuggestionsRequest& request) = 0;
};
