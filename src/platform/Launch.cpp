#include "platform/Launch.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

double SecondsSinceLaunch() {
    // The 22nd field of the process's status is when it started, in clock ticks after the system did. The name in
    // the second field may hold spaces, so the count starts after its closing parenthesis.
    std::ifstream statusFile("/proc/self/stat");
    const std::string status((std::istreambuf_iterator<char>(statusFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(status.substr(status.rfind(')') + 2));
    std::string field;
    for (int number = 3; number < 22; ++number) fields >> field;
    double startTicks = 0;
    fields >> startTicks;

    double systemSeconds = 0;
    std::ifstream("/proc/uptime") >> systemSeconds;
    return systemSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace platform
