// The bases of the encodings that keep the distinct values of a feature set in their common data,
// and in a record only the code of one of them.
#pragma once

#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "utility/codec/huffman_decoder.h"

// Dictionaries come with the map; the library cannot write one.
class DictionaryEncoding : public EncodingBase {
 public:
  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) final { return false; }
  int WriteCommonData(OutputStream*) final { return -1; }
};

// The common data is a 32-bit size and a Huffman table of entries. A record is one code.
template <class Entry>
class HuffmanDictionary : public DictionaryEncoding {
 public:
  Entry ReadEntry(BitCursor& in) const { return m_entries->Read(in); }

 protected:
  CodeTable<HuffmanDecoder<Entry>> m_entries;

 private:
  int Measure(RecordCursor& in) const final {
    ReadEntry(in);
    return in.BitsRead();
  }

  int Load(CommonDataReader& in) override {
    m_entries.LoadSized(in);
    return in.BytesRead();
  }
};

// A value that is nothing but an entry of a HuffmanDictionary.
template <class Interface, class Entry>
class DictionaryValue : public EncodedValue<Interface> {
 public:
  DictionaryValue(VeskReader* pReader, const HuffmanDictionary<Entry>& dictionary)
      : EncodedValue<Interface>(pReader), m_dictionary(dictionary) {}

  int GetRelevance(const char*) const final { return 0; }

 protected:
  Entry m_entry = {};

 private:
  int Decode(RecordCursor& in) final {
    m_entry = m_dictionary.ReadEntry(in);
    return in.BitsRead();
  }

  const HuffmanDictionary<Entry>& m_dictionary;
};
