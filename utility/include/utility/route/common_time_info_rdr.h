// Resolves the time rules of a compressed record against the tables that its feature set shares.
//
// The block holds two counts of offsets, the offsets of the periods and of the zones, and then the
// entries of both. Entries are numbered from 1, each reaching from the offset before its own to its
// own. A record holds a count of rules, a zone's number, and for each rule an id and a period's
// number.
//
// The reader borrows its block. Between Init and Reset it may be used by any number of threads.
#pragma once

#include <cstdint>
#include <optional>

#include "common/bits/bit_cursor.h"
#include "common/time/time_related_info.h"

class CommonTimeInfoRdr {
 public:
  // False, and empty, when the tables do not fit into the block.
  bool Init(const BYTE* pBlock, size_t nBytes);
  void Reset() { *this = {}; }

  // Fails the cursor when the rules cannot be resolved. With a null `pInfo` they are passed over
  // without a look at the tables, so that what is stored behind them stays within reach.
  void Read(BitCursor& in, TimeRelatedInfo* pInfo) const;

  // The same at a bit of a buffer that the caller vouches for. Gives the bits read; 0 on failure.
  int GetTimeRelatedInfo(const BYTE* pRecord, uint32_t nBit, TimeRelatedInfo& info) const;

 private:
  struct Entry {
    const BYTE* m_pBytes;
    uint32_t m_nBytes;
  };

  struct Table {
    void TakeOffsets(BitCursor& in);
    void TakeData(BitCursor& in);
    uint32_t Offset(uint32_t nIndex) const;
    std::optional<Entry> Find(uint32_t nIndex) const;

    uint32_t m_nOffsets = 0;
    const BYTE* m_pOffsets = nullptr;
    Entry m_data = {};
  };

  void ReadZone(BitCursor& in, TimeZoneInfo& zone) const;
  void ReadRules(BitCursor& in, std::vector<TimeRelatedRestriction>& vRules) const;

  Table m_periods;
  Table m_zones;
};
