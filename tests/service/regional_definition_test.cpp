/*
 * Hand-encodes protobuf wire bytes and parses them with the generated message, so field numbers
 * and required fields are checked independently of the generated serializer. Number and Nested
 * each encode one field, and Definition wraps a region's bytes in a whole message.
 */
#include <gtest/gtest.h>

#include <string>

#include "dal/regionaldef.pb.h"

namespace {

// The tag is the field number above three bits of wire type, 0 for a varint. Number(2, 11) gives
// 0x10 0x0B. Fields must stay below 16 and values below 128 to fit one byte each.
std::string Number(int nField, char nValue) { return {static_cast<char>(nField << 3), nValue}; }

// Wire type 2 puts a length before the bytes: Nested(1, "gd.bin") gives 0x0A 0x06 and the text. A
// length of 128 or more would need a second varint byte.
std::string Nested(int nField, const std::string& strBytes) {
  return std::string{static_cast<char>(nField << 3 | 2), static_cast<char>(strBytes.size())} +
         strBytes;
}

std::string Definition(const std::string& strRegion) {
  const std::string strFile = Nested(1, "base.bin") + Number(2, 11) + Nested(3, "abcd");
  return Nested(2, Number(1, 9) + Number(2, 12) + Nested(3, strFile)) +
         Nested(3, Number(1, 8) + Nested(2, strRegion));
}

TEST(RegionalDefinition, ReadsEveryFieldFromItsNumber) {
  quilo::rgn::RegionalDefinition definition;
  ASSERT_TRUE(definition.ParseFromString(
      Number(1, 5) +  // unknown
      Definition(Number(1, 7) + Nested(2, "gd") + Nested(3, "Guangdong") + Number(4, 13) +
                 Nested(5, "South") + Nested(6, Nested(1, "gd.bin") + Number(2, 14)))));

  const quilo::rgn::Mandatory& mandatory = definition.mandatory();
  EXPECT_EQ(mandatory.count(), 9);
  EXPECT_EQ(mandatory.totalsize(), 12);
  ASSERT_EQ(mandatory.file_size(), 1);
  EXPECT_EQ(mandatory.file(0).name(), "base.bin");
  EXPECT_EQ(mandatory.file(0).size(), 11);
  EXPECT_EQ(mandatory.file(0).md5(), "abcd");

  EXPECT_EQ(definition.regional().count(), 8);
  ASSERT_EQ(definition.regional().regions_size(), 1);
  const quilo::rgn::Region& region = definition.regional().regions(0);
  EXPECT_EQ(region.id(), 7);
  EXPECT_EQ(region.name(), "gd");
  EXPECT_EQ(region.dispname(), "Guangdong");
  EXPECT_EQ(region.totalsize(), 13);
  EXPECT_EQ(region.desp(), "South");
  ASSERT_EQ(region.file_size(), 1);
  // The region's file was written without field 3, so its md5 reads as the empty default.
  EXPECT_EQ(region.file(0).md5(), "");
}

// Both messages lack field 5, the description, and differ only in field 3. Parsing returns false
// when a required field is absent.
TEST(RegionalDefinition, NeedsADisplayNameButNoDescription) {
  const std::string strRegion = Number(1, 7) + Nested(2, "gd") + Number(4, 13);
  quilo::rgn::RegionalDefinition definition;
  EXPECT_TRUE(definition.ParseFromString(Definition(strRegion + Nested(3, "Guangdong"))));
  EXPECT_FALSE(definition.ParseFromString(Definition(strRegion)));
}

}  // namespace
