// What the compressed name encodings share. A name is its text, as the TextDecoder reads it, and
// then the Huffman code of its language tag.
#pragma once

#include "common/admin/lang_tag.h"
#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "plugin/common_attr/single_name_value.h"
#include "utility/codec/huffman_decoder.h"

template <class TextDecoder>
class CodedNameEncoding : public EncodingBase {
 public:
  // An empty name fails the cursor.
  void GetName(BitCursor& in, SingleName& name) const {
    m_texts.Read(in, name.m_strName);
    if (name.m_strName.empty()) in.Fail();
    name.m_strLangTag = GetLanguageTag(in).GetTag();
  }

 protected:
  // An empty name has a size, so that it does not cost the feature the values behind it.
  void SkipName(BitCursor& in) const {
    m_texts.Skip(in);
    GetLanguageTag(in);
  }

  TextDecoder m_texts;
  CodeTable<HuffmanDecoder<LangTag>> m_tags;

 private:
  LangTag GetLanguageTag(BitCursor& in) const { return LangTag(m_tags->Read(in).GetTag()); }

  int Measure(RecordCursor& in) const override {
    SkipName(in);
    return in.BitsRead();
  }
};

template <class TextDecoder>
class CodedSingleName : public SingleNameValue {
 public:
  CodedSingleName(VeskReader* pReader, const CodedNameEncoding<TextDecoder>& plugin)
      : SingleNameValue(pReader), m_plugin(plugin) {}

  VESK_RESULT_CODE FromFeature(FeatureId id) final { return CopyNameOf(id); }

 private:
  int Decode(RecordCursor& in) final {
    m_plugin.GetName(in, m_name);
    return in.BitsRead();
  }

  const CodedNameEncoding<TextDecoder>& m_plugin;
};
