#include "plugin/common_attr/token_name_decoder.h"

#include <algorithm>
#include <utility>

#include "plugin/base/common_data_reader.h"
#include "plugin/base/value_text.h"

namespace {

constexpr char kBlank = ' ';

}  // namespace

bool TokenNameDecoder::Load(Tables tables, CommonDataReader& in) {
  Reset();
  m_tables = std::move(tables);
  ReadPool(in);
  if (!in.Ok() ||
      !m_characters.Init(m_tables.m_vCharacterCodes.data(), m_tables.m_vCharacterCodes.size()) ||
      !m_wordNumbers.Init(m_tables.m_vWordCodes.data(), m_tables.m_vWordCodes.size())) {
    Reset();
    in.Fail();
  }
  return in.Ok();
}

void TokenNameDecoder::ReadPool(CommonDataReader& in) {
  const std::vector<uint32_t>& vOffsets = m_tables.m_vWordOffsets;
  if (vOffsets.empty()) return;
  const std::vector<char> vBeforeLastWord = in.Array<char>(vOffsets.back());
  m_strPool.assign(vBeforeLastWord.begin(), vBeforeLastWord.end());
  m_strPool += in.TerminatedText();
  if (*std::max_element(vOffsets.begin(), vOffsets.end()) > m_strPool.size()) in.Fail();
}

void TokenNameDecoder::Reset() {
  m_characters.Reset();
  m_wordNumbers.Reset();
  m_tables = {};
  m_strPool = {};
}

const char* TokenNameDecoder::GetWord(BitCursor& in) const {
  const uint16_t nWord = m_wordNumbers.Read(in);
  if (nWord >= m_tables.m_vWordOffsets.size()) in.Fail();
  return in.Ok() ? m_strPool.c_str() + m_tables.m_vWordOffsets[nWord] : nullptr;
}

char TokenNameDecoder::GetChar(BitCursor& in) const {
  char c = '\0';
  m_characters.ReadOrCatchAll(in, c);
  return c;
}

template <class Append>
bool TokenNameDecoder::Parse(BitCursor& in, Append append) const {
  size_t nLength = 0;
  char cLast = kBlank;
  const auto add = [&](std::string_view text) {
    nLength += text.size();
    if (nLength > kMaxNameBytes) in.Fail();
    cLast = in.Ok() && !text.empty() ? text.back() : '\0';
    if (cLast != '\0') append(text);
  };
  while (cLast == kBlank) {
    if (!in.Flag()) {
      add(TextOrEmpty(GetWord(in)));
      continue;
    }
    do {
      const char c = GetChar(in);
      add({&c, 1});
    } while (cLast != kBlank && cLast != '\0');
  }
  return in.Ok();
}

bool TokenNameDecoder::Read(BitCursor& in, std::string& strName) const {
  strName.clear();
  return Parse(in, [&](std::string_view text) { strName += text; });
}

bool TokenNameDecoder::Skip(BitCursor& in) const {
  return Parse(in, [](std::string_view) {});
}
