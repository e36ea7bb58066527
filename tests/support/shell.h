#pragma once

#include <string>

// Runs an independent tool and gives its standard output. The test fails if the command does.
std::string Shell(const std::string& command);
