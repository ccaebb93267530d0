#pragma once
// A scripted run: one command per line, '#' starts a comment. Commands:
//   wait SECONDS | frames N | tap X Y | hold X Y SECONDS | cell ROW COL | press NAME
//   key NAME | state | screenshot FILE | quit
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
    // Each argument as the parser read and checked it (0 for a name), so the runner converts
    // nothing again; a seed whole, as no double holds every one.
    std::vector<double> numbers;
    std::uint64_t seed = 0;
};

class Script {
public:
    // Throws std::runtime_error naming the line for an unknown verb or wrong arguments.
    static Script Parse(std::istream& in, const std::string& name);
    const std::vector<ScriptCommand>& Commands() const { return m_commands; }

private:
    std::vector<ScriptCommand> m_commands;
};
