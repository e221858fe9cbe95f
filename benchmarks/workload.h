// The questions that the benchmarks ask. They are drawn from a map's source, and are the same on
// every run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/map_builder/map_source.h"

// A request, serialised as the application sends it.
struct Question {
  // Parses it, asks the facade and serialises the response. False when there is none.
  bool Ask() const;

  bool m_bSuggestion = false;
  std::string m_strBytes;
};

// By kind: "address", "nearby", "cross", "reverse", "reverse_afield" (a few hundred metres off a
// road), "place", "postal" and "suggest". A kind for which the map has no data is left out.
using Workload = std::map<std::string, std::vector<Question>>;

Workload DrawWorkload(const test::MapSource& source);

// An address search whose place line is one word said over and over, as a caller that passes on
// whatever was typed may send it: the street line and the position of a numbered road, and the
// name of its town as the word.
struct RepeatedPlace {
  Question WithWords(size_t nWords) const;

  std::string m_strStreetLine;
  std::string m_strWord;
  BinPoint m_position;
};

// From the first road with numbers on its left side; none when the map has no such road.
std::optional<RepeatedPlace> DrawRepeatedPlace(const test::MapSource& source);
