/*
 * Writes each result as one line of JSON, and works out figures to put on it.
 */
#include "playtest/Report.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <utility>

#include "engine/scene/Log.h"

namespace playtest {

void Print(Line line) {
    static int reported = 0;
    // The log's total is remembered between calls: with 3 errors logged at the first result and 5
    // at the second, the lines say 3 and 2.
    const int errors = engine::Log::ErrorCount();
    line["errors"] = errors - std::exchange(reported, errors);
    // Text that is not valid UTF-8 gets a replacement character here, where the default handler
    // would throw and lose the result.
    std::cout << line.dump(-1, ' ', false, Line::error_handler_t::replace) << std::endl;
}

double Rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

double ResidentMiB() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return Rounded(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20), 1);
}

}  // namespace playtest
