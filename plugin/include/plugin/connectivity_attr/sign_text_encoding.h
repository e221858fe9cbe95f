// What the two table-coded encodings of signs share.
//
// A value begins with its size in bits. A text is a run of group-coded indexes into a table of
// short cells, up to an empty cell, and then a Huffman-coded language tag. Names and numbers have a
// table each.
#pragma once

#include <string>
#include <vector>

#include "common/admin/lang_tag.h"
#include "common/route/sign_records.h"
#include "plugin/base/code_table.h"
#include "plugin/base/encoding.h"
#include "utility/codec/group_decoder.h"

class SignTextEncoding : public EncodingBase {
 public:
  // Replaces the text with the name at a bit position. Gives the bits consumed, or -1.
  int GetName(const BYTE* pBuf, uint32_t nBitOffset, std::string& strText) const;

 protected:
  // The end of the header of the common data. The tables follow in this order.
  struct TableSizes {
    bool IsEmpty() const {
      return (m_nNameCells | m_nNumberCells | m_nLanguageCodeBytes | m_nNameCodeBytes |
              m_nNumberCodeBytes) == 0;
    }

    uint32_t m_nNameCells;
    uint32_t m_nNumberCells;
    uint32_t m_nLanguageCodeBytes;
    uint32_t m_nNameCodeBytes;
    uint32_t m_nNumberCodeBytes;
  };

  // Reads the size that a value begins with, and gives the Position of the value's end.
  static uint32_t ReadEnd(BitCursor& in);
  // Moves to that end, which the fields must not have overrun, and gives `in.BitsRead()`.
  static int Finish(BitCursor& in, uint32_t nEnd);

  static SRRelaID ReadHead(BitCursor& in);

  // These append to the text. `suffix` goes between the number and its language.
  void ReadName(BitCursor& in, std::string& strText) const;
  void ReadNumber(BitCursor& in, std::string& strText, std::string_view suffix = {}) const;

  // Replaces the tables, and gives `in.BytesRead()`. A set without any table is sound, and so is
  // one without the codes of names or of numbers: only a value that holds such a text fails.
  int LoadTables(CommonDataReader& in, const TableSizes& sizes);

 private:
  struct CellTable {
    void ReadText(BitCursor& in, std::string& strText) const;

    uint32_t m_nCellBytes;
    std::vector<char> m_vCells = {};
    CodeTable<GroupDecoder> m_indexes = {};
  };

  static constexpr uint32_t kNameCellBytes = 4;
  static constexpr uint32_t kNumberCellBytes = 3;

  int Measure(RecordCursor& in) const final { return Finish(in, ReadEnd(in)); }

  void ReadLanguage(BitCursor& in, std::string& strText) const;

  CellTable m_names = {kNameCellBytes};
  CellTable m_numbers = {kNumberCellBytes};
  CodeTable<HuffmanDecoder<LangTag>> m_languages;
};
