// The first line of an address, taken apart.
#pragma once

#include <string>

// "12 MAIN ST AT ELM ST" has all three parts. A first word that ends in a digit is the house number
// unless it stands alone; "AT", "@" or "AND" begins the second street. Punctuation is erased, and
// the longer of two streets is taken for the main one. The outputs are replaced.
void SplitStreetLine(const std::string& strLine, std::string& strStreet,
                     std::string& strCrossStreet, std::string& strHouseNumber);
