/*
 * Reads a list of addresses, each stored as three terminated texts, after a byte-aligned count of
 * at most 255. Measure and Decode share the parsing functions and so pass over the same bytes.
 */
#include "plugin/pf_attr/actual_address_std_impl.h"

#include "plugin/base/hand_out.h"

namespace {

struct StoredActualAddress {
  std::string_view m_street;
  std::string_view m_extra;
  std::string_view m_houseNumber;
};

uint32_t ParseCount(BitCursor& in) {
  in.Align();
  return in.U8();
}

StoredActualAddress ParseAddress(BitCursor& in) {
  // The braces keep the stored order: street, extra text, house number.
  return {in.TerminatedText(), in.TerminatedText(), in.TerminatedText()};
}

}  // namespace

int ActualAddressStdImpl::Measure(RecordCursor& in) const {
  for (uint32_t nLeft = ParseCount(in); nLeft > 0; --nLeft) ParseAddress(in);
  return in.BitsRead();
}

int ActualAddressStd::Decode(RecordCursor& in) {
  m_vAddresses.resize(ParseCount(in));
  for (ActualAddress& address : m_vAddresses) {
    const StoredActualAddress stored = ParseAddress(in);
    // The parsed texts are views, so they are copied into strings that the address owns.
    address.m_strHouseNumber = stored.m_houseNumber;
    address.m_strStreetName = stored.m_street;
    address.m_strExtra = stored.m_extra;
  }
  return in.BitsRead();
}

int ActualAddressStd::GetAddress(const ActualAddress** ppAddresses) const {
  return HandOut(m_vAddresses, ppAddresses);
}
