// Writes the encodings of lists of names, and the compressed single name that shares their tables.
// The writers are made from all the values of one feature set, repeats included.
#pragma once

#include <array>
#include <vector>

#include "common/admin/lang_tag.h"
#include "common/admin/single_name.h"
#include "support/plugin/token_name_writer.h"

namespace test {

// Official names, alternative names, route numbers and exit numbers.
using NameSections = std::array<std::vector<SingleName>, 4>;

// For MultiNameStdImpl and MultiNameV3Impl.
BitWriter PlainMultiNameRecord(const NameSections& sections);

// For SingleNameV1Impl.
class SingleNameV1Writer {
 public:
  explicit SingleNameV1Writer(const std::vector<SingleName>& vNames);

  // With a table of an encoding's own, unless that is empty.
  Bytes CommonData(const Bytes& ownTable = {}) const;
  BitWriter Record(const SingleName& name) const;

 private:
  TokenNameWriter m_texts;
  HuffmanWriter<LangTag> m_tags;
};

// For MultiNameV1Impl, which has no exit numbers.
class MultiNameV1Writer {
 public:
  explicit MultiNameV1Writer(const std::vector<NameSections>& vLists);

  Bytes CommonData() const { return m_names.CommonData(m_sectionSizes.Table()); }
  // Of the names, stores only the first `nStoredNames`.
  BitWriter Record(const NameSections& sections, size_t nStoredNames = SIZE_MAX) const;

 private:
  HuffmanWriter<uint8_t> m_sectionSizes;
  SingleNameV1Writer m_names;
};

}  // namespace test
