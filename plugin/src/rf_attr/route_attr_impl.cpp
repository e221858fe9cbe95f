/*
 * Reads plain road records, as a header that depends on the table of combined words and then the
 * blocks behind it, and builds and writes such records.
 */
#include "plugin/rf_attr/route_attr_impl.h"

#include <utility>

int PlainRoadFields::Read(BitCursor& in, const CombinedWordTable<BaseEdgeCombinedAttrs>& words,
                          EdgeRestrictions* pRestrictions) {
  // The blocks are read only after a good header; otherwise the cursor is failed, which also makes
  // the result a failure.
  if (!ReadHeader(in, words)) return in.Fail();
  ReadBlocks(in, pRestrictions);
  return in.BitsRead();
}

RouteAttrs::RouteAttrs(VeskReader* pReader, const RouteAttrImpl& plugin)
    : PlainRouteValue(pReader, plugin.Words()) {}

VESK_RESULT_CODE RouteAttrs::Build(FeatureId id, const FeatType& type) {
  RouteAttrsStructTmp record;
  VeskHelperEx::GetBaseEdgeCombinedAttrs(id, record.m_word, Reader());
  record.Gather(id, type, Reader(), record.m_restrictions);
  Assign(id, std::move(record));
  return VESK_OK;
}

void RouteAttrs::ToBuffer(RecordWriter& out) const {
  m_record.WriteBlocks(out, m_record.m_restrictions);
}
