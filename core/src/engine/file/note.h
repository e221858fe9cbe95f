// A remark that the maker of a map file has left in it.
#pragma once

constexpr int kMaxNotes = 64;

struct Note {
  char m_szName[16] = {};
  char m_szValue[240] = {};
};
