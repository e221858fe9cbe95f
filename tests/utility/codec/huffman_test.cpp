/*
 * Checks canonical Huffman codes all the way from the weights of the values to the decoded record.
 * HuffmanCoder builds a tree, HuffmanDataObject turns its decode map into a byte stream, and
 * HuffmanDecoder is initialised from such a stream and reads codes from a left-aligned word, from
 * a pointer or through a BitCursor. A stream written out by hand ties both sides to a fixed
 * layout. A catch-all code can stand for rare values; decoding it yields no value but still tells
 * its length.
 */
#include <gmock/gmock.h>

#include <random>

#include "support/utility/code_writers.h"
#include "utility/codec/huffman_data_object.h"
#include "utility/codec/huffman_decoder.h"
#include "utility/codec/huffman_encoder.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// e = 0, t = 10, a = 110, and the catch-all value ? = 111.
Bytes HandMadeStream() {
  // The first word is the size of the whole stream, and the header takes 32 bytes. Three rows
  // follow, one for each code length, with the first code aligned to the left and a word that
  // joins the length, from bit 26 up, to the position of an offset. The five offsets from 56 on
  // lead to the characters at 76 to 79 and to their end. The 68 in the header is the position of
  // the offset that leads to the catch-all character.
  BitWriter out;
  out.U32(84).U32(0).U32(3).U32(32).U32(5).U32(56).U32(76).U32(68);
  out.U32(0x00000000).U32(1 << 26 | 56);
  out.U32(0x80000000).U32(2 << 26 | 60);
  out.U32(0xC0000000).U32(3 << 26 | 64);
  out.U32(76).U32(77).U32(78).U32(79).U32(80);
  return out.Text("eta?").U32(0).Data();
}

// With the default minimum weight of 0 no value is folded into the catch-all code.
template <class T>
HuffmanCoder<T> BuildCoder(const std::map<T, uint64_t>& weights, T catchAll,
                           uint64_t nMinWeight = 0) {
  HuffmanCoder<T> coder;
  for (const auto& [value, nWeight] : weights) coder.AddWeight(value, nWeight);
  EXPECT_TRUE(coder.BuildCode(catchAll, nMinWeight));
  return coder;
}

// The first call has no buffer and only asks for the size. The fill of 0xAA would show any byte
// that the second call leaves unwritten.
template <class T>
Bytes StreamOf(const HuffTree<T>& tree) {
  size_t nSize = 0;
  HuffmanDataObject<T>::BuildStream(tree.GetDecodeMap(), tree.GetCatchAll(), nullptr, nSize);
  Bytes stream(nSize, 0xAA);
  EXPECT_TRUE(HuffmanDataObject<T>::BuildStream(tree.GetDecodeMap(), tree.GetCatchAll(),
                                                stream.data(), nSize));
  return stream;
}

std::map<char, std::string> CodesOf(const std::map<char, uint64_t>& weights) {
  std::map<char, std::string> codes;
  const HuffmanCoder<char> coder = BuildCoder(weights, '?');
  for (const auto& [c, code] : coder.GetTree().GetEncodeMap()) boost::to_string(code, codes[c]);
  return codes;
}

// The weights that give the deepest tree: one level for each value but the first.
std::map<uint32_t, uint64_t> DoublingWeights(uint32_t nValues) {
  // Each weight exceeds the sum of all before it, as 8 exceeds 1 + 2 + 4, so the node merged last
  // is again among the two lightest and the tree gains a level.
  std::map<uint32_t, uint64_t> weights;
  for (uint32_t i = 0; i < nValues; ++i) weights[i] = uint64_t{1} << i;
  return weights;
}

TEST(HuffmanDecoder, DecodesAHandMadeStreamWithAndWithoutLookahead) {
  const Bytes stream = HandMadeStream();
  HuffmanDecoder<char> decoder;
  ASSERT_TRUE(decoder.Init(stream.data(), stream.size()));

  // From bit 5: 10 0 110 111 10, which ends with the record.
  for (const uint32_t nSlack : {0u, BitCursor::kLookaheadBytes}) {
    Bytes record(2 + nSlack, 0xFF);
    record[0] = 0b001'11111;
    record[1] = 0b01'111'011;
    BitCursor in(record.data(), 2, 5, nSlack);
    EXPECT_EQ(decoder.Read(in), 't');
    EXPECT_EQ(decoder.Read(in), 'e');
    EXPECT_EQ(decoder.Read(in), 'a');

    char c = '-';
    // Read treats the catch-all code as an error and marks its cursor as failed, so it works on a
    // copy. ReadOrCatchAll also returns false, but steps over the code and leaves the cursor
    // usable, as the next value shows.
    BitCursor strict = in;
    EXPECT_FALSE(decoder.Read(strict, c));
    EXPECT_FALSE(strict.Ok());
    EXPECT_FALSE(decoder.ReadOrCatchAll(in, c));
    EXPECT_EQ(c, '-');

    EXPECT_EQ(decoder.Read(in), 't');
    EXPECT_EQ(in.BitsRead(), 11);
    // The spare bytes are all ones and would read as another catch-all code, so only the state of
    // the cursor tells the end of the record.
    EXPECT_FALSE(decoder.ReadOrCatchAll(in, c));
    EXPECT_FALSE(in.Ok());
  }
}

TEST(HuffmanDecoder, ReportsTheLengthOfEveryCode) {
  const Bytes stream = HandMadeStream();
  HuffmanDecoder<char> decoder;
  ASSERT_TRUE(decoder.Init(stream.data(), stream.size()));
  char c = 0;
  size_t nBits = 0;
  // The code is aligned to the left, and this is the last word that still starts with 110. The
  // next one, 0xE0000000, starts the catch-all code.
  EXPECT_TRUE(decoder.FromCode(0xDFFFFFFF, nBits, &c));
  EXPECT_THAT(std::pair(c, nBits), Pair('a', 3));
  EXPECT_FALSE(decoder.Decode(0xE0000000, nBits, &c));
  EXPECT_EQ(nBits, 3u);

  const Bytes record = {0b01'111'000};
  EXPECT_FALSE(decoder.FromBits(record.data(), 3, c, nBits));
  EXPECT_EQ(nBits, 3u);
  EXPECT_TRUE(decoder.FromBits(record.data(), 6, c, nBits));
  EXPECT_THAT(std::pair(c, nBits), Pair('t', 2));
}

TEST(HuffmanDecoder, GivesTheOnlyValueForNoBits) {
  const HuffmanCoder<uint32_t> coder = BuildCoder<uint32_t>({{77, 3}}, 0);
  const HuffmanEncoder<uint32_t> encoder(&coder.GetTree());
  size_t nBits = 9;
  // No bit is written for the only value, so the null buffer is never used.
  EXPECT_TRUE(encoder.ToBits(77, nullptr, nBits, 0));
  EXPECT_EQ(nBits, 0u);
  EXPECT_FALSE(encoder.ToBits(78, nullptr, nBits, 0));

  const Bytes stream = StreamOf(coder.GetTree());
  HuffmanDecoder<uint32_t> decoder;
  ASSERT_TRUE(decoder.Init(stream.data(), stream.size()));
  const Bytes record(16, 0xFF);
  for (const size_t nBytes : {0, 16}) {
    BitCursor in(record.data(), nBytes);
    EXPECT_EQ(decoder.Read(in), 77u);
    EXPECT_EQ(in.BitsRead(), 0);
  }
  uint32_t nValue = 0;
  EXPECT_TRUE(decoder.FromCode(0xFFFFFFFF, nBits, &nValue));
  EXPECT_THAT(std::pair(nValue, nBits), Pair(77, 0));
}

TEST(HuffmanDecoder, IsUnboundAfterARefusedStream) {
  const Bytes stream = HandMadeStream();
  HuffmanDecoder<char> decoder;
  ASSERT_TRUE(decoder.Init(stream.data(), stream.size()));
  CaptureStdout();
  EXPECT_FALSE(decoder.Init(nullptr, stream.size()));
  EXPECT_FALSE(decoder.Init(stream.data(), 32));
  EXPECT_FALSE(decoder.Init(stream.data(), stream.size() + 1));
  EXPECT_FALSE(decoder.Init(stream.data(), stream.size() - 1));
  EXPECT_EQ(GetCapturedStdout(), "byte stream is corrupted. The size should be at least: 84\n");

  char c = 0;
  size_t nBits = 0;
  EXPECT_FALSE(decoder.FromCode(0, nBits, &c));
  BitCursor in(stream.data(), stream.size());
  EXPECT_FALSE(decoder.ReadOrCatchAll(in, c));
  EXPECT_FALSE(in.Ok());
}

TEST(HuffmanDecoder, RefusesADamagedStreamOrDecodesItAlikeInBothWays) {
  const Bytes sound = HandMadeStream();
  // The first word, the size of the stream, stays intact. A damaged stream may still be accepted,
  // and then the bounded and the unbounded cursor must give the same value and length. The sixteen
  // records cover all patterns of the first four bits, while the sound codes have at most three.
  for (size_t nBit = 32; nBit < sound.size() * 8; ++nBit) {
    Bytes stream = sound;
    stream[nBit / 8] ^= 1 << nBit % 8;
    HuffmanDecoder<char> decoder;
    if (!decoder.Init(stream.data(), stream.size())) continue;
    for (BYTE nFirst = 0; nFirst < 16; ++nFirst) {
      const Bytes record = {nFirst, 0, 0, 0, 0, 0, 0, 0};
      BitCursor fast(record.data(), record.size());
      BitCursor slow = BitCursor::Unbounded(record.data(), 0);
      ASSERT_EQ(decoder.Read(fast), decoder.Read(slow)) << nBit;
      ASSERT_EQ(fast.BitsRead(), slow.BitsRead()) << nBit;
    }
  }
}

TEST(HuffTree, AssignsCanonicalCodesAndSettlesTies) {
  // Codes of one length ascend with their values.
  EXPECT_THAT(CodesOf({{'a', 5}, {'b', 5}}), ElementsAre(Pair('a', "0"), Pair('b', "1")));
  EXPECT_THAT(CodesOf({{'a', 1}, {'b', 1}, {'c', 2}, {'d', 4}, {'e', 8}}),
              ElementsAre(Pair('a', "1110"), Pair('b', "1111"), Pair('c', "110"), Pair('d', "10"),
                          Pair('e', "0")));
  // Of equal leaves the greater values merge first, and an inner node goes before a leaf.
  EXPECT_THAT(CodesOf({{'a', 1}, {'b', 1}, {'c', 1}}),
              ElementsAre(Pair('a', "0"), Pair('b', "10"), Pair('c', "11")));
  // Here a and b merge into a node of weight 2, which ties with c and d. The node goes first and
  // takes the greater leaf d, so c is left with a single bit.
  EXPECT_THAT(CodesOf({{'a', 1}, {'b', 1}, {'c', 2}, {'d', 2}}),
              ElementsAre(Pair('a', "110"), Pair('b', "111"), Pair('c', "0"), Pair('d', "10")));

  CaptureStdout();
  // Without weights the catch-all value is the only one in the tree.
  EXPECT_THAT(CodesOf({}), ElementsAre(Pair('?', "0")));
  EXPECT_EQ(GetCapturedStdout(), "\n[HuffmanCoder] Build Empty Huffman Table... ");
}

TEST(HuffTree, FoldsLightValuesIntoTheCatchAllCode) {
  // x and y weigh less than 3 and together give the catch-all value a weight of 3. It merges with
  // a to 7, then with t to 16 and last with e, which gives the lengths 1, 2, 3 and 3. Although '?'
  // is less than 'a', it gets the later code.
  const auto coder = BuildCoder<char>({{'e', 20}, {'t', 9}, {'a', 4}, {'x', 1}, {'y', 2}}, '?', 3);
  EXPECT_EQ(StreamOf(coder.GetTree()), HandMadeStream());

  const HuffmanEncoder<char> encoder(&coder.GetTree());
  Bytes record(6, 0xFF);
  size_t nBits = 0;
  EXPECT_TRUE(encoder.ToBits('a', record.data(), nBits, 3));
  // The three bits before the code survive, but the rest of the five bytes is cleared and the
  // sixth stays as it was. Codes must therefore be written in ascending order, into a buffer with
  // room for five bytes.
  EXPECT_EQ(record, (Bytes{0b011'111, 0, 0, 0, 0, 0xFF}));
  EXPECT_TRUE(encoder.ToBits('x', record.data(), nBits, 0));
  EXPECT_THAT(std::pair(record[0], nBits), Pair(0b111, 3));
  EXPECT_FALSE(encoder.ToBits('?', record.data(), nBits, 0));
  EXPECT_EQ(nBits, 3u);
  EXPECT_FALSE(HuffmanEncoder<char>(nullptr).ToBits('a', record.data(), nBits, 0));
}

TEST(HuffTree, MakesCodesOfUpTo32Bits) {
  const auto tooDeep = DoublingWeights(34);
  // 34 values would need a code of 33 bits.
  EXPECT_FALSE(HuffTree<uint32_t>().BuildTree(tooDeep.begin(), tooDeep.end()));

  const auto coder = BuildCoder<uint32_t>(DoublingWeights(33), 99);
  const HuffmanEncoder<uint32_t> encoder(&coder.GetTree());
  const Bytes stream = StreamOf(coder.GetTree());
  HuffmanDecoder<uint32_t> decoder;
  ASSERT_TRUE(decoder.Init(stream.data(), stream.size()));
  for (uint32_t nValue = 0; nValue < 33; ++nValue) {
    Bytes record(8);
    size_t nBits = 0;
    ASSERT_TRUE(encoder.ToBits(nValue, record.data(), nBits, 5));
    // The heaviest value, 32, gets one bit, and the two lightest share the greatest length of 32.
    EXPECT_EQ(nBits, std::min(33 - nValue, 32u));
    // A code of 32 bits from bit 5 ends at bit 37, so five bytes just hold it. The longer cursor
    // has three more bytes to look ahead into, the shorter one none.
    for (BitCursor in : {BitCursor(record.data(), 8, 5), BitCursor(record.data(), 5, 5)}) {
      EXPECT_EQ(decoder.Read(in), nValue);
      EXPECT_EQ(in.BitsRead(), static_cast<int>(nBits));
    }
  }
  size_t nBits = 0;
  // Nothing was folded, so there is no catch-all code to write for an unknown value.
  EXPECT_FALSE(encoder.ToBits(50, nullptr, nBits, 0));
}

TEST(HuffmanDataObject, WritesNothingIntoTooSmallABuffer) {
  const auto coder = BuildCoder<char>({{'a', 1}, {'b', 1}}, '?');
  Bytes stream(55, 0xAA);
  size_t nSize = stream.size();
  CaptureStdout();
  EXPECT_FALSE(HuffmanDataObject<char>::BuildStream(coder.GetTree().GetDecodeMap(), '?',
                                                    stream.data(), nSize));
  EXPECT_EQ(GetCapturedStdout(),
            "\n[HuffmanDataObject] Insufficient size of byte steam. Required size is: 56 \n");
  EXPECT_EQ(stream, Bytes(55, 0xAA));
}

TEST(HuffmanDecoder, ReadsBackManySkewedValuesAndEscapes) {
  std::mt19937 random(1);
  std::vector<uint16_t> vValues(20000);
  // The modulus varies from 1 to 4096, which favours small values and so gives codes of very
  // different lengths.
  for (uint16_t& nValue : vValues) nValue = random() % (1 << random() % 13);
  const HuffmanWriter<uint16_t> writer(vValues, CatchAll::kYes);
  BitWriter out;
  for (const uint16_t nValue : vValues) writer.Write(out, nValue);
  writer.WriteCatchAll(out).U64(0);

  HuffmanDecoder<uint16_t> decoder;
  ASSERT_TRUE(decoder.Init(writer.Table().data(), writer.Table().size()));
  BitCursor in(out.Data().data(), out.Data().size());
  for (const uint16_t nValue : vValues) ASSERT_EQ(decoder.Read(in), nValue);
  uint16_t nValue = 0;
  EXPECT_FALSE(decoder.ReadOrCatchAll(in, nValue));
  // The 64 zero bits stand where an escaped value would follow. The cursor has to stop right
  // before them for a caller to read such a value.
  EXPECT_EQ(in.BitsRead() + 64u, out.BitCount());
}

}  // namespace
}  // namespace test
