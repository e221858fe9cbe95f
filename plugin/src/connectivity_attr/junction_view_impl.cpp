/*
 * Reads a junction record, a position and a list of items led by a count byte; with a null
 * `pRecord` the reads only move the cursor on.
 */
#include "plugin/connectivity_attr/junction_view_impl.h"

#include "plugin/connectivity_attr/junction_fields.h"

namespace {

void ReadItem(BitCursor& in, JVItem* pItem) {
  decltype(JVItem::stored) stored = {};
  in.CopyBits(stored.data(), stored.size() * kBitsPerByte);
  // The three texts must be read even for a skipped item, as their lengths decide where the next
  // item starts.
  const std::string_view name = ReadShortText(in);
  const std::string_view language = ReadShortText(in);
  const std::string_view extra = ReadShortText(in);
  if (!pItem) return;
  pItem->stored = stored;
  pItem->name.m_strName = name;
  pItem->name.m_strLangTag = language;
  pItem->extra = extra;
}

}  // namespace

void JunctionView::ReadRecord(BitCursor& in, JunctionViewInfo* pRecord) {
  const JunctionRecord head = ReadHead(in);
  const BinPoint point = ReadLatLon(in);
  ReadList(in, in.U8(), pRecord ? &pRecord->items : nullptr, ReadItem);
  if (!pRecord) return;
  static_cast<JunctionRecord&>(*pRecord) = head;
  pRecord->point = point;
}
