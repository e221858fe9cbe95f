/*
 * Turns coded sign names and numbers into text and frames the values that hold them. A text is put
 * together from fixed-size cells, picked by code from the table for names or the one for numbers,
 * and a language tag may follow. `ReadEnd` opens a value and `Finish` closes it with the end that
 * `ReadEnd` gave.
 */
#include "plugin/connectivity_attr/sign_text_encoding.h"

#include <cstring>

#include "utility/codec/var_int.h"

int SignTextEncoding::LoadTables(CommonDataReader& in, const TableSizes& sizes) {
  // Codes of an earlier load must not stay in use when the new sizes are empty.
  m_languages.Reset();
  m_names.m_indexes.Reset();
  m_numbers.m_indexes.Reset();
  if (sizes.IsEmpty()) return in.BytesRead();

  // The product is formed in 64 bits, as a narrower one could wrap and load too few cells.
  m_names.m_vCells = in.Array<char>(uint64_t{sizes.m_nNameCells} * kNameCellBytes);
  m_numbers.m_vCells = in.Array<char>(uint64_t{sizes.m_nNumberCells} * kNumberCellBytes);
  m_languages.Load(in, sizes.m_nLanguageCodeBytes);
  m_names.m_indexes.LoadUnlessEmpty(in, sizes.m_nNameCodeBytes);
  m_numbers.m_indexes.LoadUnlessEmpty(in, sizes.m_nNumberCodeBytes);
  return in.BytesRead();
}

uint32_t SignTextEncoding::ReadEnd(BitCursor& in) {
  const uint32_t nStart = in.Position();
  // The length counts from the start of its own field: at position 100 a length of 80 gives the
  // end 180, which leaves 64 bits behind the 16 of the field.
  return nStart + in.U16();
}

int SignTextEncoding::Finish(BitCursor& in, uint32_t nEnd) {
  // Content that ran past the stated end fails, while unread bits before it are passed over.
  return in.Position() <= nEnd && in.Seek(nEnd) ? in.BitsRead() : in.Fail();
}

SRRelaID SignTextEncoding::ReadHead(BitCursor& in) {
  constexpr uint32_t kTypeBits = 2;
  return {VarUInt32::Read(in), static_cast<uint8_t>(in.Bits(kTypeBits))};
}

int SignTextEncoding::GetName(const BYTE* pBuf, uint32_t nBitOffset, std::string& strText) const {
  BitCursor in = BitCursor::Unbounded(pBuf, nBitOffset);
  strText.clear();
  ReadName(in, strText);
  return in.BitsRead();
}

void SignTextEncoding::ReadName(BitCursor& in, std::string& strText) const {
  m_names.ReadText(in, strText);
  ReadLanguage(in, strText);
}

void SignTextEncoding::ReadNumber(BitCursor& in, std::string& strText,
                                  std::string_view suffix) const {
  m_numbers.ReadText(in, strText);
  strText += suffix;
  ReadLanguage(in, strText);
}

void SignTextEncoding::ReadLanguage(BitCursor& in, std::string& strText) const {
  LangTag stored;
  if (m_languages->Read(in, stored)) strText += LangTag(stored.GetTag()).GetTag();
}

void SignTextEncoding::CellTable::ReadText(BitCursor& in, std::string& strText) const {
  // Only whole cells count, so a number below `nCells` names a cell that lies fully inside the
  // table.
  const size_t nCells = m_vCells.size() / m_nCellBytes;
  while (true) {
    const uint32_t nBefore = in.Position();
    const auto nCell = static_cast<uint32_t>(m_indexes->Read(in));
    if (!in.Ok() || nCell >= nCells) break;
    const char* pCell = &m_vCells[size_t{nCell} * m_nCellBytes];
    // A cell that starts with NUL ends the text. This is the only way out that does not fail, and
    // it is tested before the check for codes of no bits.
    if (*pCell == '\0') return;
    // A code of no bits would name the same cell for ever.
    if (in.Position() == nBefore) break;
    // A full cell has no terminator, so the length is bounded by the cell size.
    strText.append(pCell, strnlen(pCell, m_nCellBytes));
  }
  in.Fail();
}
