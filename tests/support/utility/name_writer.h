// Codes names for NameToolkit::Decoder. Made from all the names that will be written, it gives the
// parameter block for the common data and the codes for the records:
//
//   const NameWriter names({"Blue Door Cafe", "Cafe"});
//   common.Append(names.Block());
//   names.Write(record, "Cafe");
//
// Names are cut into words at blanks.
#pragma once

#include "support/utility/dictionary_writer.h"

namespace test {

class NameWriter {
 public:
  // The literal words are left out of the dictionary and spelled out in the records.
  explicit NameWriter(const std::vector<std::string>& vNames,
                      const std::set<std::string>& literalWords = {});

  const Bytes& Block() const { return m_block; }
  BitWriter& Write(BitWriter& out, const std::string& strName) const;

 private:
  DictionaryWriter m_words;
  Bytes m_block;
};

}  // namespace test
