/*
 * Turns a variable-length unsigned integer from the record into its decimal text.
 */
#include "plugin/la_attr/at4_v1_impl.h"

#include "utility/codec/var_int.h"

int AT4V1::Decode(RecordCursor& in) {
  m_strText = std::to_string(VarUInt32::Read(in));
  return in.BitsRead();
}

int AT4V1Impl::Measure(RecordCursor& in) const {
  VarUInt32::Read(in);
  return in.BitsRead();
}
