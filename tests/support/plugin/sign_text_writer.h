// Writes the texts of the table-coded signs, and the tables that they need.
#pragma once

#include <string>
#include <vector>

#include "common/admin/lang_tag.h"
#include "support/utility/code_writers.h"

namespace test {

class SignTextWriter {
 public:
  // Made from all that will be written. The empty language is always there.
  SignTextWriter(const std::vector<std::string>& vNames, const std::vector<std::string>& vNumbers,
                 std::vector<LangTag> vLanguages = {});

  // The five sizes that end the header of the common data, and the tables that they announce.
  Bytes Sizes() const;
  Bytes Tables() const;

  BitWriter Name(const std::string& strText, const char* szLanguage = "") const;
  BitWriter Number(const std::string& strText, const char* szLanguage = "") const;

 private:
  class CellWriter {
   public:
    CellWriter(const std::vector<std::string>& vTexts, size_t nCellBytes);

    uint32_t CellCount() const { return static_cast<uint32_t>(m_vCells.size()); }
    Bytes Cells() const;
    const Bytes& Codes() const { return m_indexes.Table(); }
    BitWriter Write(const std::string& strText) const;

   private:
    std::vector<int32_t> AddCells(const std::vector<std::string>& vTexts);
    std::vector<std::string> Cut(const std::string& strText) const;
    int32_t IndexOf(const std::string& strCell) const;

    size_t m_nCellBytes;
    std::vector<std::string> m_vCells;
    GroupWriter m_indexes;
  };

  CellWriter m_names;
  CellWriter m_numbers;
  HuffmanWriter<LangTag> m_languages;
};

// A value: the size of the whole, then the fields.
BitWriter SizedSignValue(const BitWriter& fields);

}  // namespace test
