#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

/// Keeps its keys in the order they were written.
using Line = nlohmann::ordered_json;

/// Prints one result on standard output, adding `errors`: the error lines logged since the last result.
void Print(Line line);

/// To `decimals` places, so that a figure prints short.
double Rounded(double value, int decimals = 2);
/// The memory this process holds now.
double ResidentMiB();

}  // namespace playtest
