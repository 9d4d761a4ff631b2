#pragma once

#include <string>

// The calculator that Help starts, or the empty text when the system has none.
std::string findCalculator();
