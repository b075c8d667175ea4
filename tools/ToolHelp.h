#pragma once
#include <cstdio>
#include <string_view>

namespace kp::tools {

// Every tool answers "--help" or "-h", wherever it stands on the command line, with its usage on
// standard output and exit status 0, before it reads any other argument, opens a window or
// writes a file. A mistaken command line still gets the same usage on standard error and 2.
inline bool askedForHelp(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--help" || a == "-h")
            return true;
    }
    return false;
}

// Prints `usage` for a "--help"; returns the tool's exit status.
inline int printHelp(const char* usage)
{
    std::fputs(usage, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace kp::tools
