/*
 * Reads one junction record with a restriction type and a text of attributes led by its 32-bit
 * length.
 */
#include "plugin/connectivity_attr/connect_type_impl.h"

#include "plugin/connectivity_attr/junction_fields.h"

void ConnectType::ReadRecord(BitCursor& in, CTInfo* pRecord) {
  const JunctionRecord head = ReadHead(in);
  const uint8_t nRestrictionType = in.U8();
  const std::string_view attributes = in.AlignedText(in.U32());
  // All fields have been read by now, so skipping takes the same bits.
  if (!pRecord) return;
  static_cast<JunctionRecord&>(*pRecord) = head;
  pRecord->restrictionType = nRestrictionType;
  pRecord->attributes.assign(attributes.begin(), attributes.end());
}
