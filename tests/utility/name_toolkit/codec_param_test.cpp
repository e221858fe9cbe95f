/*
 * Loads two kinds of codec parameters from a stream, and saves one of them again. A block starts
 * with its 32-bit numbers, and the tables follow without gaps in the order of their sizes. Load
 * takes the position of the block in the file; Load and Save return the number of bytes they
 * moved, or -1 when the stream is null, too short or takes no bytes.
 */
#include <gtest/gtest.h>

#include "common/stream/text_output_stream.h"
#include "common/stream/vesk_memory_file.h"
#include "support/common/bit_writer.h"
#include "support/common/memory_input_stream.h"
#include "utility/name_toolkit/coder_param.h"
#include "utility/name_toolkit/road_name_codec_param.h"

namespace {

using test::BitWriter;

// Loads a block that ends its file and does not start it.
template <class Param>
int Load(Param& param, const BitWriter& block) {
  test::MemoryInputStream stream(BitWriter().U8(0).Append(block).Data());
  return param.Load(&stream, 1);
}

std::string TextOf(const ResourcePiece& piece) {
  return {piece.GetData(), piece.GetData() + piece.GetLength()};
}

TEST(CoderParam, LoadsBothTablesIntoOneBuffer) {
  NameToolkit::CoderParam param;
  // Three numbers of 4 bytes and tables of 4 and 3 bytes make 19.
  EXPECT_EQ(Load(param, BitWriter().U32(40).U32(4).U32(3).Text("triekey")), 19);
  EXPECT_EQ(param.m_nMaxCodeBits, 40u);
  EXPECT_EQ(TextOf(param.m_wordTrie), "trie");
  EXPECT_EQ(TextOf(param.m_keyCoder), "key");
  // An offset counts from the start of the shared buffer, so the key table begins behind the four
  // bytes of the trie.
  EXPECT_EQ(param.m_keyCoder.GetOffset(), 4u);

  // Loading into the same object again has to replace the earlier tables, even with empty ones.
  EXPECT_EQ(Load(param, BitWriter().U32(40).U32(0).U32(0)), 12);
  EXPECT_TRUE(param.m_wordTrie.IsEmpty());
}

TEST(CoderParam, RefusesSizesThatTheFileDoesNotHave) {
  NameToolkit::CoderParam param;
  EXPECT_EQ(param.Load(nullptr, 1), -1);
  EXPECT_EQ(Load(param, BitWriter().U32(40).U32(0).U16(0)), -1);
  EXPECT_EQ(Load(param, BitWriter().U32(40).U32(4).U32(3).Text("trieke")), -1);
  // In 32 bits UINT32_MAX + 2 wraps to 1, just the one byte that is there, so the sum of the sizes
  // must not wrap.
  EXPECT_EQ(Load(param, BitWriter().U32(40).U32(UINT32_MAX).U32(2).Text("x")), -1);
}

TEST(RoadNameCodecParam, SavesWhatItLoaded) {
  const std::string cases[][3] = {{"trie", "key", "hd"}, {"", "", "hd"}, {"", "", ""}};
  for (const auto& [strTrie, strKeys, strHeaders] : cases) {
    BitWriter block;
    block.U32(strTrie.size()).U32(strKeys.size()).U32(strHeaders.size()).U32(9);
    // Text appends to the block itself, so block.Data() below is the complete image that Save has
    // to reproduce.
    const int nSize = block.Text(strTrie + strKeys + strHeaders).Data().size();

    RoadNameCodecParam param;
    ASSERT_EQ(Load(param, block), nSize);
    EXPECT_EQ(param.GetMaxCodeBytes(), 9u);
    EXPECT_EQ(TextOf(param.GetWordTrieResource()), strTrie);
    EXPECT_EQ(TextOf(param.GetKeyCoderResource()), strKeys);
    EXPECT_EQ(TextOf(param.GetHeaderCoderResource()), strHeaders);

    VeskMemoryFile file;
    ASSERT_EQ(param.Save(&file), nSize);
    EXPECT_EQ(test::Bytes(file.GetData(), file.GetData() + file.GetDataLength()), block.Data());
  }
}

TEST(RoadNameCodecParam, ReportsFailedReadsAndWrites) {
  RoadNameCodecParam param;
  EXPECT_EQ(param.Load(nullptr, 1), -1);
  EXPECT_EQ(Load(param, BitWriter().U32(1).U32(1).U32(1).U32(9).Text("xy")), -1);
  EXPECT_EQ(Load(param, BitWriter().U32(UINT32_MAX).U32(1).U32(1).U32(9).Text("x")), -1);
  TextOutputStream takesNoBytes;
  EXPECT_EQ(param.Save(&takesNoBytes), -1);
}

}  // namespace
