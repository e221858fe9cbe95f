// Codes road names for RoadNameDecoder. Made from all the names that will be written, it gives the
// parameter block for the common data and the codes for the records:
//
//   const RoadNameWriter names({"MAIN ST", "I-80"});
//   common.Append(names.Block());
//   names.Write(record, "I-80");
//
// Names are cut into words at blanks and at their first hyphen.
#pragma once

#include "support/utility/dictionary_writer.h"
#include "utility/name_toolkit/road_name_codec_param.h"

namespace test {

class RoadNameWriter {
 public:
  // The literal words are left out of the dictionary and spelled out in the records.
  explicit RoadNameWriter(const std::vector<std::string>& vNames,
                          const std::set<std::string>& literalWords = {});

  const Bytes& Block() const { return m_block; }
  BitWriter& Write(BitWriter& out, const std::string& strName) const;

 private:
  DictionaryWriter m_words;
  HuffmanWriter<RoadNameCodecParam::CodeHeader> m_headers;
  Bytes m_block;
};

}  // namespace test
