/*
 * Codes sign texts as indexes into tables of distinct fixed-width cells, and puts a language code
 * after each text. The constructor gathers the cells and how often each is used, so the texts
 * passed to Name and Number should be among those it was given. Sizes and Tables list their parts
 * in the same order, which has to stay so because nothing but position ties a size to its table.
 */
#include "support/plugin/sign_text_writer.h"

#include <algorithm>

namespace test {
namespace {

// Name and Number use the empty language by default, so it needs a code even when the caller lists
// no languages.
std::vector<LangTag> WithEmptyTag(std::vector<LangTag> vLanguages) {
  vLanguages.emplace_back("");
  return vLanguages;
}

}  // namespace

SignTextWriter::SignTextWriter(const std::vector<std::string>& vNames,
                               const std::vector<std::string>& vNumbers,
                               std::vector<LangTag> vLanguages)
    : m_names(vNames, 4),
      m_numbers(vNumbers, 3),
      m_languages(WithEmptyTag(std::move(vLanguages))) {}

Bytes SignTextWriter::Sizes() const {
  BitWriter out;
  // The cell tables are announced by their number of cells, the three code tables below by their
  // bytes.
  out.U32(m_names.CellCount()).U32(m_numbers.CellCount());
  for (const Bytes* pTable : {&m_languages.Table(), &m_names.Codes(), &m_numbers.Codes()}) {
    out.Bits(pTable->size(), 32);
  }
  return out.Data();
}

Bytes SignTextWriter::Tables() const {
  BitWriter out;
  out.Append(m_names.Cells()).Append(m_numbers.Cells());
  return out.Append(m_languages.Table()).Append(m_names.Codes()).Append(m_numbers.Codes()).Data();
}

BitWriter SignTextWriter::Name(const std::string& strText, const char* szLanguage) const {
  BitWriter out = m_names.Write(strText);
  return m_languages.Write(out, LangTag(szLanguage));
}

BitWriter SignTextWriter::Number(const std::string& strText, const char* szLanguage) const {
  BitWriter out = m_numbers.Write(strText);
  return m_languages.Write(out, LangTag(szLanguage));
}

// AddCells fills m_vCells while m_indexes is being initialised, so m_vCells must stay declared
// before m_indexes.
SignTextWriter::CellWriter::CellWriter(const std::vector<std::string>& vTexts, size_t nCellBytes)
    : m_nCellBytes(nCellBytes), m_indexes(AddCells(vTexts)) {}

Bytes SignTextWriter::CellWriter::Cells() const {
  BitWriter out;
  for (const std::string& strCell : m_vCells) {
    // Short cells are filled up with zero bytes, and the empty cell becomes zeros throughout.
    out.Text(strCell).Append(Bytes(m_nCellBytes - strCell.size()));
  }
  return out.Data();
}

BitWriter SignTextWriter::CellWriter::Write(const std::string& strText) const {
  BitWriter out;
  for (const std::string& strCell : Cut(strText)) m_indexes.Write(out, IndexOf(strCell));
  return out;
}

// Returns one index per use, repeats included, because the repeats are the weights of the codes.
// With 4-byte cells "ABCDABCD" gives 0, 0, 1.
std::vector<int32_t> SignTextWriter::CellWriter::AddCells(const std::vector<std::string>& vTexts) {
  std::vector<int32_t> vUses;
  for (const std::string& strText : vTexts) {
    for (const std::string& strCell : Cut(strText)) {
      vUses.push_back(IndexOf(strCell));
      // For a new cell IndexOf returns the size of the list, which is the very index that
      // push_back then gives it.
      if (vUses.back() == static_cast<int32_t>(m_vCells.size())) m_vCells.push_back(strCell);
    }
  }
  return vUses;
}

// The empty cell at the end marks where the text stops: with 4 bytes "MAIN ST" becomes "MAIN", "
// ST" and "". An empty text is that cell alone.
std::vector<std::string> SignTextWriter::CellWriter::Cut(const std::string& strText) const {
  std::vector<std::string> vCells;
  for (size_t i = 0; i < strText.size(); i += m_nCellBytes) {
    vCells.push_back(strText.substr(i, m_nCellBytes));
  }
  vCells.emplace_back();
  return vCells;
}

int32_t SignTextWriter::CellWriter::IndexOf(const std::string& strCell) const {
  return static_cast<int32_t>(std::find(m_vCells.begin(), m_vCells.end(), strCell) -
                              m_vCells.begin());
}

// The size is in bits and counts its own 16, so 20 bits of fields give 36.
BitWriter SizedSignValue(const BitWriter& fields) {
  return BitWriter().Bits(16 + fields.BitCount(), 16).Append(fields);
}

}  // namespace test
