// Chooses and shapes the searcher that answers a query on one feature set.
#pragma once

#include <memory>

#include "engine/search/spatial_searcher.h"

class FeatSetBase;
class VeskReaderImpl;
struct QueryParam;

class SearcherGenerator {
 public:
  // Null when the set cannot answer the query: it lacks the index, or the kind of query does not
  // go with a pattern or without one. The searcher keeps nothing of the query.
  static std::unique_ptr<SpatialSearcher> CreateSearcher(VeskReaderImpl* pReader,
                                                         const FeatSetBase& set,
                                                         const QueryParam& query);
};
