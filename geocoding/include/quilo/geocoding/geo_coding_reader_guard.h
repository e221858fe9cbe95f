// The reader of one geocoding lookup, which the lookups of an address search share. A lookup that
// calls another must let its own guard go first.
#pragma once

#include "quilo/service/reader_guard.h"
#include "quilo/service/service_ids.h"

namespace quilo {

class GeoCodingReaderGuard : public ReaderGuard {
 public:
  GeoCodingReaderGuard() : ReaderGuard(kServiceAC) {}
};

}  // namespace quilo
