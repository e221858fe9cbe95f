// Requests of every kind about the places and roads of a map source, and the facade's answers in a
// form that can be compared.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "facade/embedded_search.h"
#include "support/map_builder/map_source.h"

namespace test {

struct Question {
  std::string m_strText;  // for messages
  std::variant<proto::EntitySearchRequest, proto::EntitySuggestionsRequest> m_request;
};
using Questions = std::vector<Question>;

// The serialised response; empty when there is none.
using Answer = std::string;
using Answers = std::vector<Answer>;

Question AddressQuestion(const std::string& strStreetLine, const std::string& strPlaceLine,
                         BinPoint position);
Question ReverseQuestion(BinPoint position);
Question CityQuestion(const std::string& strKeyword, BinPoint position);

// Asks for each city and postal code, and for each road by name, number, junction and position.
Questions QuestionsAbout(const MapSource& source);

// One question for each way through the searches, all of which the sample town answers.
Questions TourOfSampleTown();

Answer Ask(const Question& question);
Answers Ask(const Questions& vQuestions);

}  // namespace test
