#pragma once

#include <string>

// Starts programs for run actions, detached from the driver: the caller never waits for the
// program, nor for it to start.
class ITLProgramLauncher {
public:
    virtual ~ITLProgramLauncher() = default;
    // Asks for `path` to be started with no arguments. The program itself is run, never through a
    // shell, so the path is taken literally. False when the request is refused at once: no such
    // program, or too many starts are still waiting. A program that fails later is not reported.
    virtual bool start(const std::string& path) = 0;
};
