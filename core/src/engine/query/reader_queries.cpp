// The query calls of VeskReader.
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

// The result set is bound whatever Initialize returns, so even a failed call makes it drop its
// earlier query and position.
template <class Shape>
VESK_RESULT_CODE BindQuery(VeskReaderImpl& reader, ResultSet& results, const FeatType& type,
                           const Shape& shape, const QueryFilter& filter) {
  QueryParam query;
  const VESK_RESULT_CODE nResult = query.Initialize(reader, type, shape, filter);
  results.Bind(&reader, std::move(query));
  return nResult;
}

// A region whose file cannot be opened just has no features.
template <class Shape>
VESK_RESULT_CODE OpenAndBindQuery(VeskReaderImpl& reader, ResultSet& results, const FeatType& type,
                                  const Shape& shape, const QueryFilter& filter) {
  // The files are opened before the query is bound, since the result set counts the feature sets
  // afresh as it walks them.
  reader.OpenFileByTags(filter.m_szTags);
  return BindQuery(reader, results, type, shape, filter);
}

uint64_t WholeMetres(double dRadius) {
  // Far beyond any distance on earth, and short of the value that stands for "unknown".
  constexpr double kFarthest = 1e18;
  // NaN is tested first, because fmin would pass over it and return the farthest radius. The sign
  // is ignored and the fraction cut off: -250.9 gives 250. Infinity becomes 1e18, which the cast
  // can still hold in 64 bits.
  return std::isnan(dRadius) ? 0 : static_cast<uint64_t>(std::fmin(std::fabs(dRadius), kFarthest));
}

}  // namespace

VESK_RESULT_CODE VeskReader::Query(ResultSet& results, const FeatType& type,
                                   const BinRectangle& box, const char* szAttrName,
                                   const char* szPattern, const char* szTags) const {
  return OpenAndBindQuery(Impl(), results, type, box, {szAttrName, szPattern, szTags});
}

VESK_RESULT_CODE VeskReader::Query(ResultSet& results, const FeatType& type,
                                   const BinBandHull& corridor, const char* szAttrName,
                                   const char* szPattern, const char* szTags) const {
  return OpenAndBindQuery(Impl(), results, type, corridor, {szAttrName, szPattern, szTags});
}

VESK_RESULT_CODE VeskReader::Query(ResultSet& results, const FeatType& type, bool bSkipPartial,
                                   const char* szAttrName, const char* szPattern,
                                   const char* szTags) const {
  // There is no shape here. The flag goes in its place, so Shape is bool and the query is
  // initialized from that.
  return OpenAndBindQuery(Impl(), results, type, bSkipPartial, {szAttrName, szPattern, szTags});
}

VESK_RESULT_CODE VeskReader::Query(ResultSet& results, const FeatType& type, const BinPoint& center,
                                   int nRelevanceThreshold, bool bFilterByRelevance, double dRadius,
                                   uint32_t nMaxHits, const char* szAttrName, const char* szPattern,
                                   const char* szTags) const {
  // The initializers follow the members of NNSearchParam, not the parameters of this call: the hit
  // limit comes before the radius, and the relevance flag is last. The numbers would convert into
  // one another, so a swap could go unnoticed.
  const NNSearchParam near{center, nRelevanceThreshold, nMaxHits, WholeMetres(dRadius),
                           bFilterByRelevance};
  return OpenAndBindQuery(Impl(), results, type, near, {szAttrName, szPattern, szTags});
}

VESK_RESULT_CODE VeskReader::QueryContain(ResultSet& results, const FeatType& type,
                                          const BinPoint& point) const {
  // Unlike the Query calls, this one does not ask for files to be opened by tag, and its filter is
  // empty.
  return BindQuery(Impl(), results, type, point, {});
}
