// Clients hold their own copies of the schemas, so the wire format is checked against bytes.
#include <gtest/gtest.h>

#include "protocol/entity.pb.h"
#include "support/common/bytes.h"

namespace {

using namespace com::corvane::proto;
using test::Bytes;

template <class Message>
Message Parse(const Bytes& bytes) {
  Message message;
  // Partial parsing does not ask for required fields, so a test can give only the bytes that it is
  // about.
  EXPECT_TRUE(message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())));
  return message;
}

TEST(Messages, ReadASearchRequestWithoutItsRequiredContext) {
  // A tag is the field number times 8 plus the wire type, in groups of 7 bits with the low one
  // first. 0xA0 0x06 is 32 + 6 * 128 = 800, which is field 100 as a varint.
  const auto request = Parse<EntitySearchRequest>(
      {0x5A, 1, 'q', 0x62, 1, 'l', 0xF2, 0x01, 1, 'e', 0xA0, 0x06, 5, 0xA8, 0x06, 7});
  EXPECT_FALSE(request.IsInitialized());
  EXPECT_EQ(request.query(), "q");
  EXPECT_EQ(request.current_location(), "l");
  EXPECT_EQ(request.entity_source(), "e");
  EXPECT_EQ(request.offset(), 5);
  EXPECT_EQ(request.limit(), 7);
}

TEST(Messages, FallBackToDefaultsForAbsentAndUnknownValues) {
  const auto request = Parse<EntitySuggestionsRequest>({0xA0, 0x01, 2});
  // The value 2 is not in the enum that the reader knows, so the field counts as absent and its
  // default is returned.
  EXPECT_FALSE(request.has_type());
  EXPECT_EQ(request.type(), 100);
  EXPECT_EQ(request.limit(), 10);
  EXPECT_EQ(Parse<Entity>({0x98, 0x06, 4}).entity_type(), 1);
  EXPECT_EQ(Parse<Address>({0xC0, 0x07, 104}).country(), 1);
  EXPECT_EQ(Parse<Address>({0xC0, 0x07, 105}).country(), 105);
  EXPECT_EQ(Parse<Currency>({0xA0, 0x01, 9}).iso_code(), 784);
  EXPECT_EQ(Parse<NetworkContext>({0x50, 13}).connection_type(), 10);
  EXPECT_EQ(Parse<EntitySearchResponse>({}).sub_status(), 12220);
}

TEST(Messages, WriteAResponseInAscendingFieldOrder) {
  EntitySearchResponse response;
  // The fields are set from the highest number to the lowest, yet the bytes start with field 1.
  // The status 0xBD 0x5F is 61 + 95 * 128 = 12221.
  response.add_result()->mutable_entity()->set_entity_type(ENTITY_TYPE_ADDRESS);
  response.set_total_results(1);
  response.mutable_status()->set_status(SUB_STATUS_SINGLE_MATCH);
  EXPECT_EQ(
      test::ToBytes(response.SerializePartialAsString()),
      (Bytes{0x0A, 3, 0x50, 0xBD, 0x5F, 0xA0, 0x01, 1, 0xF2, 0x01, 5, 0x0A, 3, 0x98, 0x06, 1}));
}

}  // namespace
