#pragma once

#include <string>
#include <string_view>

class Session;

// Carries out one line, and answers with one line of JSON. docs/playtest.md lists the commands.
std::string RunCommand(Session& session, std::string_view line);
