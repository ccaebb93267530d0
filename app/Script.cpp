#include "app/Script.h"

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {
const std::map<std::string, std::size_t>& Arity() {
    static const std::map<std::string, std::size_t> arity{
        {"wait", 1}, {"frames", 1}, {"tap", 2},  {"hover", 2}, {"hold", 3},
        {"cell", 2}, {"press", 1},  {"key", 1},  {"state", 0}, {"screenshot", 1},
        {"quit", 0}, {"timing", 0}, {"where", 2}};
    return arity;
}

bool ValidWhere(const std::vector<std::string>& args) {
    if (args.empty())
        return false;
    if (args[0] == "cell")
        return args.size() == 3;
    return args[0] == "press" && (args.size() == 2 || args.size() == 3);
}

// The keys the game listens to (docs/controls.md); a misspelt one would go down unnoticed.
void CheckKey(const ScriptCommand& c, const std::string& name) {
    static const std::set<std::string> keys{"Escape", "Enter", "Space", "Tab", "Shift+Tab", "Up",
                                            "Down",   "Left",  "Right", "W",   "A",         "S",
                                            "D",      "P",     "R",     "N"};
    if (c.verb == "key" && keys.count(c.args.at(0)) == 0)
        throw std::runtime_error(name + ":" + std::to_string(c.line) + ": unknown key \"" +
                                 c.args[0] + "\"");
}

void CheckNumbers(const ScriptCommand& c, const std::string& name) {
    if (c.verb == "key" || c.verb == "screenshot")
        return;
    // `press NAME [N]`: only the optional index is a number; `where` names cell or press first.
    std::size_t first = c.verb == "press" ? 1 : 0;
    if (c.verb == "where")
        first = c.args[0] == "press" ? 2 : 1;
    for (std::size_t i = first; i < c.args.size(); ++i) {
        const std::string& a = c.args[i];
        try {
            std::size_t used = 0;
            (void)std::stod(a, &used);
            if (used != a.size())
                throw std::invalid_argument(a);
        } catch (const std::exception&) {
            throw std::runtime_error(name + ":" + std::to_string(c.line) + ": \"" + a +
                                     "\" is not a number");
        }
    }
}
} // namespace

Script Script::Parse(std::istream& in, const std::string& name) {
    Script script;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (auto hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        ScriptCommand c;
        c.line = line;
        if (!(words >> c.verb))
            continue;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        auto it = Arity().find(c.verb);
        if (it == Arity().end())
            throw std::runtime_error(name + ":" + std::to_string(line) + ": unknown command \"" +
                                     c.verb + "\"");
        if (c.verb == "where" && !ValidWhere(c.args))
            throw std::runtime_error(name + ":" + std::to_string(line) +
                                     ": \"where\" takes cell ROW COL or press NAME [N]");
        const bool optionalIndex = (c.verb == "press" && c.args.size() == 2) || c.verb == "where";
        if (c.args.size() != it->second && !optionalIndex)
            throw std::runtime_error(name + ":" + std::to_string(line) + ": \"" + c.verb +
                                     "\" takes " + std::to_string(it->second) + " argument(s)");
        CheckNumbers(c, name);
        CheckKey(c, name);
        script.m_commands.push_back(std::move(c));
    }
    return script;
}
