// The base of every plugin class: all that the encodings have in common.
//
//   class FooV1Impl : public Encoding<FooV1Impl, FooV1> {
//    public:
//     static constexpr EncodingId kId{"Foo", 0x03010000};
//
//    private:
//     int Measure(RecordCursor& in) const override;
//     int Load(CommonDataReader& in) override;  // only with common data
//   };
//
// The value class is constructed from the reader and, when it takes one, a reference to the
// plugin. Versions that share code put it in a class derived from EncodingBase, and name that as
// the third argument.
#pragma once

#include <type_traits>

#include "common/attr/attr_impl_base.h"
#include "engine/reader/record_cursor.h"
#include "plugin/base/common_data_reader.h"
#include "plugin/base/encoded_value.h"

struct EncodingId {
  const char* m_szName;
  uint32_t m_nVersion;
};

// An encoding without common data, index keys or a writer, until a derived class says otherwise.
class EncodingBase : public AttrImplBase {
 public:
  static void _destroy(AttrImplBase* pPlugin) { delete pPlugin; }

  VESK_RESULT_CODE Initialize() override { return VESK_OK; }
  void DestroyAttribute(AttrValue* pValue) final { delete pValue; }

  int BitSize(VeskReader* pReader, FeatureId id, const BYTE* pBuf, FilePosition nPos,
              uint32_t nBitOffset) override;

  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) override { return true; }
  int ReadCommonData(InputStream* pIn, uint32_t nOffset) final;
  int WriteCommonData(OutputStream*) override { return 0; }

  int KeysForAttribute(VeskReader*, FeatureId, uint32_t*) override { return 0; }
  int KeysForQuery(const char*, uint32_t*) override { return 0; }

 protected:
  // CopyValue for an encoding that starts on a byte boundary: the copy gets padding of its own.
  int CopyAlignedValue(OutputStream* pOut, const BYTE* pBuf, uint32_t nBitOffset);

  // Passes over the value at the cursor without building it, and gives `in.BitsRead()`.
  virtual int Measure(RecordCursor& in) const = 0;

  // Replaces the common data, and gives `in.BytesRead()`.
  virtual int Load(CommonDataReader& /*in*/) { return 0; }
};

// For an encoding whose values all take `kBits` bits.
template <int kBits>
class FixedWidth : public EncodingBase {
 public:
  int BitSize(VeskReader*, FeatureId, const BYTE*, FilePosition, uint32_t) final { return kBits; }

 protected:
  int Measure(RecordCursor& in) const final { return in.Skip(kBits) ? in.BitsRead() : -1; }
};

// For an encoding whose values start on a byte boundary and fill whole bytes.
class ByteAligned : public EncodingBase {
 public:
  int CopyValue(OutputStream* pOut, const BYTE* pBuf, uint32_t nBitOffset) override {
    return CopyAlignedValue(pOut, pBuf, nBitOffset);
  }
};

template <class Plugin, class Value, class Base = EncodingBase>
class Encoding : public Base {
 public:
  using ValueType = Value;
  using Base::Base;

  static AttrImplBase* _instance() { return new Plugin; }

  const char* TypeName() const override { return Value::kTypeName; }
  const char* EncodingName() const final { return Plugin::kId.m_szName; }
  uint32_t EncodingVersion() const final { return Plugin::kId.m_nVersion; }

  AttrValue* CreateAttribute(VeskReader* pReader) final {
    if constexpr (std::is_constructible_v<Value, VeskReader*, Plugin&>) {
      return new Value(pReader, static_cast<Plugin&>(*this));
    } else {
      return new Value(pReader);
    }
  }
};
