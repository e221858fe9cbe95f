/*
 * Lays out VESK map files byte by byte and checks how VeskFile and VeskReader open, verify and
 * read them. TinyFile() is the sound image and TinyFileWith() overwrites bytes of a fresh copy, so
 * a damage case is an offset, the new bytes and the expected outcome. The fixture writes the image
 * into the folder of m_data and opens it either through m_data, which gives a whole reader, or
 * through Open(), which fills m_file. Tests of counts and lengths let MapWriter build the file
 * instead. Offsets in the cases refer to the table in TinyFile(), so moving a field there means
 * changing them too.
 */
#include "engine/file/vesk_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/base/last_error.h"
#include "common/stream/io_layer.h"
#include "engine/file/note.h"
#include "engine/index/attribute_index.h"
#include "engine/reader/vesk_reader_impl.h"
#include "support/common/memory_input_stream.h"
#include "support/engine/number_encoding.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

// Two bus stops between 10 and 11 degrees east and 50 and 51 north, laid out without the writer.
Bytes TinyFile() {
  // Numbers are little-endian and addresses count from the start of the file: 0x4A, 1 at 24 is
  // 330, where the 16-byte digest starts, so the file has 346 bytes. A value is the common data of
  // its attribute plus the number in the record: the first attribute points to 2, 1, which is 258,
  // where 100 is stored, and 100 + 5 gives 105.
  const struct {
    size_t nAt;
    Bytes bytes;
  } fields[] = {
      {0, {0xFE, 0x4B, 0x53, 0x56, 0, 0, 0, 1, 7, 0, 0, 0, 9, 0, 0, 0}},  // magic, versions
      {16, {28, 0, 0, 0, 38, 0, 0, 0, 0x4A, 1, 0, 0}},                    // notes, sets, digest
      {28, {1, 0, 'b', 'y', 0, 'h', 'a', 'n', 'd', 0}},                   // notes
      {38, {1, 0, 'S', 't', 'o', 'p'}},                                   // one set
      {55, {0, 60, 0, 0, 0}},                                             // of points; its header
      {60, {0x80, 0x96, 0x98, 0, 0x80, 0xF0, 0xFA, 2}},                   // west, south
      {68, {0xC0, 0xD8, 0xA7, 0, 0xC0, 0x32, 0x0A, 3}},                   // east, north
      {76, {84, 0, 0, 0, 4, 1, 0, 0}},                                    // descriptor, index
      {84, {2, 97, 0, 0, 0, 104, 0, 0, 0, 193, 0, 0, 0}},                 // two attributes
      {97, {2, 0, 0, 0, 0xEE, 0b11, 0b10}},                               // masks
      {104, {0xEE, 'N', 'u', 'm', 'b', 'e', 'r'}},                        // first encoding
      {137, {0, 0, 0, 3, 2, 1, 0, 0, 0, 0, 0, 0}},                        // version, data, index
      {149, {'N', 'u', 'm', 'b', 'e', 'r'}},                              // second encoding
      {181, {0, 0, 0, 3, 3, 1, 0, 0, 0, 0, 0, 0}},                        // version, data, index
      {193, {0xEE, 'L', 'i', 'n', 'e'}},                                  // first name
      {226, {'Z', 'o', 'n', 'e'}},                                        // second name
      {258, {100, 0}},                                                    // common data
      {260, {1, 0, 0, 0, 0x80, 0xF0, 0xFA, 2, 0x80, 0x96, 0x98, 0}},      // one level; south, west
      {272, {0xC0, 0x32, 0x0A, 3, 0xC0, 0xD8, 0xA7, 0}},                  // north, east
      {280, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x28, 1, 0, 0}},         // levels, margin, items
      {296, {2, 0, 0, 0, 0, 0, 0, 0, 0x44, 1, 0, 0}},                     // two; first quarter
      {308, {4, 0, 0, 0, 0x48, 1, 0, 0, 0, 0, 0, 0, 0x4A, 1, 0, 0}},      // root cell; end item
      {324, {0, 0x86, 0x22, 0x12}},                                       // 5 in 3 bits, 9 in 4
      {328, {1, 0x82}},                                                   // 1 in 1 bit
      {330, {0x82, 0x7C, 0x1F, 0x71, 0x88, 0xED, 0x5A, 0xED}},            // digest
      {338, {0xDA, 0x58, 0xD1, 0x69, 0x15, 0xFD, 0x9A, 0x12}},
  };
  Bytes file;
  // The fields must stay in ascending order without overlap. resize() fills a gap with zeros, as
  // from 44 to 54 behind the set name, but it would cut off bytes already written if an offset lay
  // before the end.
  for (const auto& field : fields) {
    file.resize(field.nAt);
    AppendBytes(file, field.bytes);
  }
  return file;
}

Bytes TinyFileWith(size_t nAt, const Bytes& bytes) {
  Bytes file = TinyFile();
  // Replaces bytes in place: the length stays the same and the digest is not recomputed. The new
  // bytes must end within the file, since std::copy does not extend it.
  std::copy(bytes.begin(), bytes.end(), file.begin() + nAt);
  return file;
}

class VeskFileTest : public testing::Test {
 protected:
  std::string Write(const Bytes& file) { return m_data.Folder().Write("map.dat", file); }

  VESK_RESULT_CODE Open(const Bytes& file) {
    return m_file.OpenFile(&m_error, &m_data.Env(), m_io, Write(file), kOpenModeFileStream);
  }

  NumberDataset m_data;
  IoLayer m_io;
  VeskLastError m_error;
  VeskFile m_file{0, VeskFileKind::kSingle, ""};
};

TEST_F(VeskFileTest, ReadsAFileThatWasLaidOutByHand) {
  ASSERT_EQ(m_data.Open(TinyFile()), VESK_OK);
  VeskReader& reader = m_data.Reader();
  EXPECT_EQ(RemainingHits(QueryAll(reader, "Stop"), false), Ids({{0, 0}, {0, 1}}));
  EXPECT_EQ(reader.GetGeometryType({0, 0}), kGeometryPoint);
  EXPECT_EQ(ReadNumber(reader, {0, 0}, "Line"), 105u);
  EXPECT_EQ(ReadNumber(reader, {0, 0}, "Zone"), 9u);
  // The second stop has mask 0b10. Its low bit, for Line, is clear, so the answer is no value
  // rather than the common data of 100.
  EXPECT_EQ(ReadNumber(reader, {0, 1}, "Line"), std::nullopt);
  EXPECT_EQ(ReadNumber(reader, {0, 1}, "Zone"), 1u);

  BinRectangle coverage, keyBox;
  ASSERT_TRUE(reader.GetCoverage("Stop", coverage, nullptr));
  // The two boxes are stored apart and in different order, west before south at 60 but south
  // before west at 264. Mixed-up axes would show here as 10 and 50 degrees changing places.
  reader.Impl().GetSpatialKeyGeneratorBox(0, keyBox.m_ptMin, keyBox.m_ptMax);
  for (const BinRectangle& box : {coverage, keyBox}) {
    EXPECT_EQ(box.m_ptMin, BinPoint(10000000, 50000000));
    EXPECT_EQ(box.m_ptMax, BinPoint(11000000, 51000000));
  }
  const BinRectangle northEast(10900000, 50900000, 10910000, 50910000);
  // This box lies near the north-east corner. The first stop is keyed to the first quarter, which
  // does not reach it, while the second is keyed to the root cell.
  EXPECT_EQ(RemainingHits(QueryBox(reader, "Stop", northEast), false), Ids({{0, 1}}));

  Note aNotes[kMaxNotes];
  ASSERT_EQ(reader.GetNotes(0, aNotes), 1);
  EXPECT_STREQ(aNotes[0].m_szName, "by");
  EXPECT_STREQ(aNotes[0].m_szValue, "hand");
  EXPECT_EQ(reader.GetNotes(1, aNotes), 0);
}

TEST_F(VeskFileTest, ChecksMagicThenLengthThenDigest) {
  const auto resized = [](Bytes file, size_t nSize) { return file.resize(nSize), file; };
  // Sets the digest address to 0x2000, so the digested part is exactly 8192 bytes with no odd
  // remainder, and the digest brings the length to 8208.
  Bytes wholeChunks = resized(TinyFileWith(24, {0, 0x20}), 8192);
  AppendDigest(wholeChunks);
  // Byte 329 is the last one under the digest, so changing it passes the quick check and fails the
  // thorough one. 345 and 347 miss the length of 346 by one, and 27 cuts into the digest address
  // at 24. The last row has both a wrong magic and a wrong length; that it reports bad content
  // shows that the magic comes first.
  const struct {
    Bytes file;
    VESK_RESULT_CODE nQuick, nThorough;
  } cases[] = {
      {TinyFile(), VESK_OK, VESK_OK},
      {wholeChunks, VESK_OK, VESK_OK},
      {TinyFileWith(329, {0}), VESK_OK, VESK_BAD_CONTENT},
      {resized(TinyFile(), 345), VESK_SIZE_MISMATCH, VESK_SIZE_MISMATCH},
      {resized(TinyFile(), 347), VESK_SIZE_MISMATCH, VESK_SIZE_MISMATCH},
      {resized(TinyFile(), 27), VESK_SIZE_MISMATCH, VESK_SIZE_MISMATCH},
      {resized(TinyFileWith(0, {0}), 100), VESK_BAD_CONTENT, VESK_BAD_CONTENT},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VeskReader::VerifyFileIntegrity(Write(c.file), false), c.nQuick) << &c - cases;
    EXPECT_EQ(VeskReader::VerifyFileIntegrity(Write(c.file), true), c.nThorough) << &c - cases;
  }
  EXPECT_EQ(VeskReader::VerifyFileIntegrity(m_data.Folder().Path("none"), false),
            VESK_FILE_NOT_FOUND);
}

TEST_F(VeskFileTest, TellsTheVersionOfASoundFileOnly) {
  bool bCurrent = false;
  std::array<uint32_t, 3> anWords{};
  const auto getVersion = [&](const Bytes& file) {
    return VeskReader::GetFileVersion(Write(file), bCurrent, anWords[0], anWords[1], anWords[2]);
  };
  EXPECT_EQ(getVersion(TinyFile()), VESK_OK);
  // Byte 8 is under the digest, so this file is refused. The outputs checked next still hold what
  // the sound file gave, 7 and not 8.
  EXPECT_EQ(getVersion(TinyFileWith(8, {8})), VESK_BAD_CONTENT);
  EXPECT_TRUE(bCurrent);
  EXPECT_EQ(anWords, (std::array<uint32_t, 3>{0x01000000, 7, 9}));

  MapWriter newer;
  newer.SetVersions(0x02000000, 0, 0);
  // A different version is no damage: the call succeeds and the flag alone tells that the file is
  // not current.
  EXPECT_EQ(getVersion(newer.Build()), VESK_OK);
  EXPECT_FALSE(bCurrent);
}

TEST_F(VeskFileTest, RefusesDamagedTablesAndKeepsNoSet) {
  // As an address or a count this is 0xFFFFFFFF, which lies far beyond the file and wraps around
  // in 32 bits when something is added to it.
  const Bytes far = {0xFF, 0xFF, 0xFF, 0xFF};
  // 20 holds the address of the set table, 38 the number of sets, 56 the address of the set header
  // and 76 that of the descriptor. The addresses of encodings and names are at 89 and 93. The
  // unterminated encoding fills 105 to 136, right up to its version at 137.
  const struct {
    const char* szWhat;
    size_t nAt;
    Bytes bytes;
    VESK_RESULT_CODE nResult;
  } cases[] = {
      {"no table", 20, {0}, VESK_BAD_CONTENT},
      {"table", 20, far, VESK_BAD_CONTENT},
      {"no sets", 38, {0}, VESK_BAD_CONTENT},
      {"second set", 38, {2}, VESK_INTERNAL_ERROR},
      {"no set header", 56, {0}, VESK_BAD_ARGUMENT},
      {"descriptor", 76, far, VESK_INTERNAL_ERROR},
      {"attribute count", 84, {129}, VESK_BAD_CONTENT},
      {"encodings", 89, far, VESK_INTERNAL_ERROR},
      {"names", 93, far, VESK_INTERNAL_ERROR},
      {"mask count", 97, far, VESK_INTERNAL_ERROR},
      {"unterminated encoding", 105, Bytes(32, 'x'), VESK_PLUGIN_MISSING},
      {"common data", 185, far, VESK_BAD_CONTENT},
      {"index type", 260, {3}, VESK_BAD_CONTENT},
      {"version", 182, {0xAB}, VESK_PLUGIN_MISSING},
  };
  for (const auto& c : cases) {
    // A sound file is opened first, so that there are sets and a path which the failed open has to
    // clear.
    ASSERT_EQ(Open(TinyFile()), VESK_OK);
    EXPECT_EQ(Open(TinyFileWith(c.nAt, c.bytes)), c.nResult) << c.szWhat;
    EXPECT_TRUE(m_file.GetItems().empty() && m_file.GetPath().empty()) << c.szWhat;
  }
  // The error left over is that of the last row, so the version case has to stay last. It changes
  // the second byte of 0x03000000 at 181, which gives 0x0300AB00, printed without the leading
  // zero.
  EXPECT_EQ(m_error.GetLastErrorCode(), VESK_PLUGIN_MISSING);
  EXPECT_STREQ(m_error.GetLastErrorDetail(),
               "[ERROR] Cannot found plugin: [Name]: Number\t[Version]: 300ab00");
}

TEST_F(VeskFileTest, CutsNamesThatFillTheirFields) {
  // The set name has 15 bytes from 40 and the attribute name 32 bytes from 194. Filled completely
  // they have no terminator, so the last character is given up and 14 and 31 remain, without
  // running on into 55 or 226.
  Bytes file = TinyFileWith(40, Bytes(15, 't'));
  std::fill_n(file.begin() + 194, 32, 'a');
  ASSERT_EQ(m_data.Open(file), VESK_OK);
  EXPECT_EQ(m_data.Reader().GetFeatType({0, 0}).GetName(), std::string(14, 't'));
  EXPECT_EQ(ReadNumber(m_data.Reader(), {0, 0}, std::string(31, 'a').c_str()), 105u);
}

TEST_F(VeskFileTest, ADamagedRecordHasNoValues) {
  // The first record starts at 324, an address kept at 304, and ends where the second starts, at
  // 328, kept at 312. There 0x44 makes the record empty, 0x47 leaves three of its four bytes, 0x40
  // puts the end at 320 and 0, 0, 1 puts it at 65536. Mask id 2 is one past the two masks.
  const struct {
    const char* szWhat;
    size_t nAt;
    Bytes bytes;
  } cases[] = {
      {"mask id", 324, {2}},
      {"no attributes", 84, {0}},
      {"address 0", 304, {0, 0}},
      {"no bytes", 312, {0x44}},
      {"cut short", 312, {0x47}},
      {"end before the start", 312, {0x40}},
      {"end beyond the file", 312, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    NumberDataset data;
    // Such damage does not keep the file from opening; it shows when a value is read.
    ASSERT_EQ(data.Open(TinyFileWith(c.nAt, c.bytes)), VESK_OK) << c.szWhat;
    EXPECT_EQ(ReadNumber(data.Reader(), {0, 0}, "Zone"), std::nullopt) << c.szWhat;
  }
}

TEST_F(VeskFileTest, ReadsNotesThatFitTheirFields) {
  // The rows lie on both sides of the limits: 64 notes, names of 1 to 15 characters and values of
  // 1 to 239.
  const struct {
    int nNotes;
    size_t nNameLength, nValueLength;
    bool bSound;
  } cases[] = {{0, 1, 1, true},  {64, 15, 239, true}, {65, 1, 1, false}, {1, 0, 1, false},
               {1, 1, 0, false}, {1, 16, 1, false},   {1, 1, 240, false}};
  for (const auto& c : cases) {
    MapWriter map;
    map.AddSet({"Stop"});
    const std::string strValue(c.nValueLength, 'v');
    for (int i = 0; i < c.nNotes; ++i) map.AddNote(std::string(c.nNameLength, 'n'), strValue);
    // Opening does not look at the limits of the notes, so the rows with bad ones get past this
    // point too.
    ASSERT_EQ(Open(map.Build()), VESK_OK);

    MemoryInputStream in(map.Build());
    std::vector<Note> vNotes(kMaxNotes);
    // Starts at -1, so a count of 0 after a failure must have been set by GetNotes().
    int nCount = -1;
    EXPECT_EQ(m_file.GetNotes(&in, vNotes.data(), nCount), c.bSound ? VESK_OK : VESK_BAD_CONTENT);
    ASSERT_EQ(nCount, c.bSound ? c.nNotes : 0) << &c - cases;
    for (int i = 0; i < nCount; ++i) EXPECT_EQ(vNotes[i].m_szValue, strValue);
  }
}

TEST_F(VeskFileTest, ListsUpTo36Sets) {
  MapWriter map;
  while (map.NextSetId() < 36) map.AddSet({"T" + std::to_string(map.NextSetId()), kGeometryNone});
  std::vector<FeatSetInfo> vInfos(VeskFile::kMaxListedFeatSets);
  int nCount = 0;
  const auto list = [&] {
    EXPECT_EQ(Open(map.Build()), VESK_OK);
    MemoryInputStream in(map.Build());
    return m_file.GetFeatureSets(&in, vInfos.data(), nCount);
  };
  ASSERT_EQ(list(), VESK_OK);
  EXPECT_EQ(nCount, 36);
  EXPECT_STREQ(vInfos[35].m_szType, "T35");
  EXPECT_EQ(vInfos[35].m_nGeometryType, 254);
  // With a 37th set the file still opens, but listing it fails instead of returning the first 36.
  map.AddSet({"More"});
  EXPECT_EQ(list(), VESK_BAD_CONTENT);
}

TEST_F(VeskFileTest, ASetReadsMasksThroughAStream) {
  ASSERT_EQ(Open(TinyFile()), VESK_OK);
  const FeatSetBase& set = *m_file.GetItems()[0].m_pSet;
  MemoryInputStream in(TinyFile());
  // The second record starts with mask id 1 at 328. In that mask, 0b10, bit 0 for Line is clear
  // and bit 1 for Zone is set.
  EXPECT_EQ(set.FeatPos2MaskId(&in, set.GetFeatAddress(&in, 1)), 1u);
  EXPECT_TRUE(set.IsAttrExist(&in, 1, set.GetAttrId("Zone")));
  EXPECT_FALSE(set.IsAttrExist(&in, 1, set.GetAttrId("Line")));
  // A null name and a feature index past the end both lead to false, so callers need not check
  // them beforehand.
  EXPECT_FALSE(set.IsAttrExist(&in, 1, set.GetAttrId(nullptr)));
  EXPECT_FALSE(set.IsAttrExist(&in, 3, set.GetAttrId("Zone")));
}

TEST_F(VeskFileTest, CountsAttributeIndexesAndGrantsThemTheLeastCacheSize) {
  MapWriter map;
  SetWriter& stops = map.AddSet({"Stop"});
  stops.AddAttribute(NumberAttribute("Line"));
  const int nZone = stops.AddAttribute(NumberAttribute("Zone"));
  // Zone gets an indexed value here while Line gets none, hence the single index counted below.
  stops.Put(stops.AddKeylessFeature(), nZone, EncodeNumber(1), {1});
  ASSERT_EQ(Open(map.Build()), VESK_OK);

  FeatSetBase& set = *m_file.GetItems()[0].m_pSet;
  EXPECT_EQ(VeskFile::CacheAttrIndex(set), 1);
  VeskFile::InitAttrIndexCache(set, 50000);
  EXPECT_EQ(set.GetAttrIndex(nZone)->GetCacheSize(), 50000u);
}

}  // namespace
}  // namespace test
