// The text functions with which brand names are filed, looked up and ranked. They work on bytes,
// keep no state and may be called from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// NUL and the punctuation that people write in many ways or leave out, but no white space.
bool IsDelimiter(char c);

// Removes the delimiters, leaves one blank between words and joins groups of digits: "24 7 A & B"
// becomes "247 A B". A text without any word keeps its white space.
void EraseDelim(std::string& strText);
void EraseSpace(std::string& strText);

// The text after EraseDelim and trimming.
std::string PlainWords(std::string_view text);

// Appends the endings of a text that start with a word, shortest first, and the same endings of
// `packed`, which is the text after EraseSpace. They borrow the bytes of the two.
void SplitIntoSuffix(const char* szText, std::vector<std::string_view>& vSuffixes,
                     std::string_view packed, std::vector<std::string_view>& vPackedSuffixes);

// The start of the first word that the second one shares.
std::string_view GetLongestPrefix(std::string_view first, std::string_view second);

// An edit distance in which a run of k edits costs k + 1.
uint32_t EditDistance(std::string_view source, std::string_view target);

// How well a query matches a name: 100 for equal texts, little less when the name only goes on, and
// possibly below 0. An empty query gives -1. The first ignores delimiters, the second only the
// white space around the texts.
int RelevanceUseEditDist(std::string_view query, std::string_view name);
int TrimmedRelevance(std::string_view query, std::string_view name);

// The percentage of the query's three-byte windows that occur in the name.
int RelevanceUseNGram(std::string_view query, std::string_view name);
