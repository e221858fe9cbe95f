// A dictionary word with the number of times it occurs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct WordsFreq {
  WordsFreq() = default;
  WordsFreq(uint32_t nFrequency, std::string strWords)
      : m_nFrequency(nFrequency), m_strWords(std::move(strWords)) {}

  // Sorting by this puts the most frequent first, and equally frequent ones in byte order.
  bool operator>(const WordsFreq& other) const {
    if (m_nFrequency != other.m_nFrequency) return m_nFrequency > other.m_nFrequency;
    return m_strWords < other.m_strWords;
  }
  bool operator==(const WordsFreq& other) const {
    return m_nFrequency == other.m_nFrequency && m_strWords == other.m_strWords;
  }

  uint32_t m_nFrequency = 0;
  std::string m_strWords;
};
