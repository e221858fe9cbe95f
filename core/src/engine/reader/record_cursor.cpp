#include "engine/reader/record_cursor.h"

#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

RecordPin RecordCursor::Pin(VeskReader& reader, FeatureId id, FilePosition nPos) {
  RecordPin record = reader.Impl().PinRecord(id);
  if (record && (nPos < record->m_nValuesAddress ||
                 nPos - record->m_nValuesAddress > record->m_nValuesSize)) {
    record = {};
  }
  return record;
}
