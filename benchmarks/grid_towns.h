// An invented map of any size, for measuring without real data.
#pragma once

#include "support/map_builder/map_source.h"

// A square of towns some kilometres apart, each a grid of 760 roads with one postal code.
test::MapSource GridTowns(int nTownsPerSide);
