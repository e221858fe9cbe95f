// What the fuzzers share. Each is a program that defines Fuzz; `scripts/fuzz` runs them.
#pragma once

#include <string>
#include <vector>

#include "common/attr/encoding_info.h"
#include "support/common/bytes.h"

namespace fuzz {

// Tries one input. A finding is a crash, a sanitizer's report, a hang or a huge allocation.
void Fuzz(const test::Bytes& input);

// Every encoding that the library carries.
const std::vector<RegisterAttrImpl>& Encodings();

// Ends the content of a map or group file with a digest, and has its header point there. Without a
// given digest the right one is taken. Hardly any changed file would get past its opening else.
test::Bytes Sealed(test::Bytes content, const test::Bytes& digest = {});

// A file without its digest, and the digest alone.
test::Bytes ContentOf(const test::Bytes& file);
test::Bytes DigestOf(const test::Bytes& file);

}  // namespace fuzz
