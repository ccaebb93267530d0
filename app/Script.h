#pragma once
// A scripted run: one command per line, '#' starts a comment. Commands:
//   wait SECONDS | frames N | tap X Y | hold X Y SECONDS | cell ROW COL | press NAME
//   key NAME | state | screenshot FILE | quit
#include <istream>
#include <string>
#include <vector>

struct ScriptCommand {
    std::string verb;
    std::vector<std::string> args;
    int line = 0;
};

class Script {
public:
    // Throws std::runtime_error naming the line for an unknown verb or wrong arguments.
    static Script Parse(std::istream& in, const std::string& name);
    const std::vector<ScriptCommand>& Commands() const { return m_commands; }

private:
    std::vector<ScriptCommand> m_commands;
};
