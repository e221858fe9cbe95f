// The check that every encoding has to pass, on real map files:
//
//   EncodingCheck<SingleNameV3Impl> check;
//   auto& name = check.Decode(BitWriter().TerminatedText("Elm").TerminatedText("eng"));
//   EXPECT_STREQ(name.GetName(), "Elm");
//
// An encoding that reads other attributes or features builds its map with MapWriter and
// AttributeOf, and has its values looked at by CheckStoredValue.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/attr/attr_value.h"
#include "plugin/base/encoding.h"
#include "support/common/bit_writer.h"
#include "support/engine/test_dataset.h"

namespace test {

template <class Plugin>
AttributeSpec AttributeOf(std::string strName, Bytes commonData = {}) {
  return {std::move(strName), Plugin::kId.m_szName, Plugin::kId.m_nVersion, std::move(commonData)};
}

// Expects that a feature's value decodes from the buffer and from the file, that BitSize agrees
// both times, and that it fails when the record is cut short anywhere inside the value. Gives the
// value's size in bits.
int CheckStoredValue(VeskReader& reader, FeatureId id, std::string_view attribute);

// Expects that a plugin loads exactly these bytes, and refuses the offset 0 and every file that
// ends inside them. The plugin is left loaded.
void CheckCommonData(AttrImplBase& plugin, const Bytes& commonData);

// What ReadCommonData gives for a file that ends with these bytes.
int LoadCommonData(AttrImplBase& plugin, const Bytes& commonData);

// A value's other forms. A failure of the operation fails the test.
std::string ToKivText(const AttrValue& value);
Bytes ToVeskBytes(const AttrValue& value);
// Expects that ToVesk refuses the value, and gives the bits that it wrote all the same, into a
// stream that stood at an odd bit.
uint32_t BitsOfRefusedWrite(const AttrValue& value);
bool FromKivText(AttrValue& value, std::string_view text);

// The encoding that stands before the value in the maps of EncodingCheck. The caller owns it.
AttrImplBase* NewLeadEncoding();

// The part of EncodingCheck that is the same for every plugin class.
class EncodingCheckBase {
 public:
  // Whether a record does not decode.
  bool Rejects(const BitWriter& record);

  // Whether a record does not decode while the feature's "Name" after it still does: BitSize
  // gives the record's length all the same, from the buffer and from the file. Whatever follows
  // the record, it is measured and decoded alike.
  bool RejectsAlone(const BitWriter& record);

  // What CopyValue makes of a record at an odd offset, in a stream that was empty.
  Bytes Copy(const BitWriter& record);

  // The feature that holds the last record, and the reader of its map.
  FeatureId Feature() const { return m_id; }
  VeskReader& Reader() { return m_pData->Reader(); }

 protected:
  EncodingCheckBase(AttrImplBase* (*create)(), AttributeSpec attribute);

  AttrValue& DecodeValue(const BitWriter& record);
  AttrValue& MakeValue();

  std::unique_ptr<AttrImplBase> m_pPlugin;

 private:
  // With `bNameBehind`, the feature has a single name after the record.
  void Store(const BitWriter& record, bool bNameBehind = false);
  // Stores the record last, after it has been stored with other bits behind it, and expects that
  // these change neither the value's size nor what it decodes to.
  void StoreWithTails(const BitWriter& record, bool bNameBehind = false);

  AttrImplBase* (*m_create)();
  AttributeSpec m_attribute;
  std::unique_ptr<TestDataset> m_pData;
  std::unique_ptr<AttrValue> m_pNewValue;
  FeatureId m_id;
};

template <class Plugin>
class EncodingCheck : public EncodingCheckBase {
 public:
  using Value = typename Plugin::ValueType;

  // Common data is put through CheckCommonData.
  explicit EncodingCheck(Bytes commonData = {})
      : EncodingCheckBase(&Plugin::_instance, AttributeOf<Plugin>("Value", std::move(commonData))) {
  }

  // Stores a record at an odd bit offset of a new map, puts it through CheckStoredValue and expects
  // that all its bits are consumed, and that other bits behind it change neither its size nor its
  // content. The value lasts until the next record.
  Value& Decode(const BitWriter& record) { return static_cast<Value&>(DecodeValue(record)); }

  // An empty value without a reader. It lasts until the next one is asked for.
  Value& NewValue() { return static_cast<Value&>(MakeValue()); }

  // A plugin with the common data loaded.
  Plugin& GetPlugin() { return static_cast<Plugin&>(*m_pPlugin); }
};

}  // namespace test
