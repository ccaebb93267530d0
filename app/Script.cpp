#include "app/Script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {
const std::map<std::string, std::size_t>& Arity() {
    static const std::map<std::string, std::size_t> arity{
        {"wait", 1},   {"frames", 1}, {"tap", 2},   {"hover", 2},      {"hold", 3}, {"cell", 2},
        {"press", 1},  {"key", 1},    {"state", 0}, {"screenshot", 1}, {"quit", 0}, {"timing", 0},
        {"memory", 0}, {"where", 2},  {"seed", 1},  {"layout", 0}};
    return arity;
}

// The word cell or press counts as an argument: "where cell 2 3" has three, "where press Play" has
// two and may add a third. This has to run before CheckNumbers, as Kinds reads args[0] for where.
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
                                            "D",      "P",     "R",     "N",   "H"};
    if (c.verb == "key" && keys.count(c.args.at(0)) == 0)
        throw std::runtime_error(name + ":" + std::to_string(c.line) + ": unknown key \"" +
                                 c.args[0] + "\"");
}

// What each argument of a command is, so that every number a script gives is one the runner
// can use as it is: finite, whole where it counts something, and within a sane range.
enum class Arg { Name, Seconds, Count, Index, Coordinate, Seed };

std::vector<Arg> Kinds(const ScriptCommand& c) {
    using A = Arg;
    if (c.verb == "wait")
        return {A::Seconds};
    if (c.verb == "frames")
        return {A::Count};
    if (c.verb == "tap" || c.verb == "hover")
        return {A::Coordinate, A::Coordinate};
    if (c.verb == "hold")
        return {A::Coordinate, A::Coordinate, A::Seconds};
    if (c.verb == "cell")
        return {A::Index, A::Index};
    // Lists the optional number too; CheckNumbers stops at the shorter of the two lists, so a
    // press without one passes.
    if (c.verb == "press")
        return {A::Name, A::Index};
    if (c.verb == "seed")
        return {A::Seed};
    if (c.verb == "where")
        return c.args[0] == "cell" ? std::vector<A>{A::Name, A::Index, A::Index}
                                   : std::vector<A>{A::Name, A::Name, A::Index};
    return std::vector<A>(c.args.size(), A::Name);
}

// The largest value of each kind: a day of waiting, a hundred million frames, indices and
// pixel positions far beyond any screen. Below the smallest, a number other than 0 is too
// small to tell from it (and from nothing in single precision, which the runner uses).
constexpr double MAX_SECONDS = 86400;
constexpr double MAX_COUNT = 100000000;
constexpr double MAX_INDEX = 1000000;
constexpr double MAX_COORDINATE = 1000000;
constexpr double SMALLEST = 0.000001;

// The whole text as a number (inf and nan included, for the finite check to name); nothing
// for trailing text or a number out of a double's range (1e-400, 1e400).
std::optional<double> Number(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE)
        return std::nullopt;
    return value;
}

void CheckNumbers(ScriptCommand& c, const std::string& name) {
    const std::vector<Arg> kinds = Kinds(c);
    c.numbers.assign(c.args.size(), 0);
    for (std::size_t i = 0; i < c.args.size() && i < kinds.size(); ++i) {
        if (kinds[i] == Arg::Name)
            continue;
        const std::string& a = c.args[i];
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ":" + std::to_string(c.line) + ": \"" + a + "\" " +
                                     why);
        };
        if (kinds[i] == Arg::Seed) {
            const auto [end, error] = std::from_chars(a.data(), a.data() + a.size(), c.seed);
            if (a.empty() || a.find_first_not_of("0123456789") != std::string::npos ||
                error != std::errc{} || end != a.data() + a.size())
                fail("is not a seed from 0 to 18446744073709551615");
            continue;
        }
        if (a.find_first_of("xX") != std::string::npos) // strtod would read hex
            fail("is not a decimal number");
        const auto read = Number(a);
        if (!read)
            fail("is not a number");
        const double value = *read;
        if (!std::isfinite(value))
            fail("is not a finite number");
        if (value != 0 && std::abs(value) < SMALLEST)
            fail("is too small: give 0 or at least 0.000001");
        const bool whole = kinds[i] == Arg::Count || kinds[i] == Arg::Index;
        if (whole && value != std::floor(value))
            fail("is not a whole number");
        switch (kinds[i]) {
        case Arg::Seconds:
            if (value < 0 || value > MAX_SECONDS)
                fail("is not a time from 0 to 86400 seconds");
            break;
        case Arg::Count:
            if (value < 0 || value > MAX_COUNT)
                fail("is not a frame count from 0 to 100000000");
            break;
        case Arg::Index:
            if (std::abs(value) > MAX_INDEX)
                fail("is not an index from -1000000 to 1000000");
            break;
        case Arg::Coordinate:
            if (std::abs(value) > MAX_COORDINATE)
                fail("is not a screen position from -1000000 to 1000000");
            break;
        case Arg::Seed:
        case Arg::Name:
            break;
        }
        c.numbers[i] = value;
    }
}
} // namespace

Script Script::Parse(std::istream& in, const std::string& name) {
    Script script;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // A # cuts the line even inside a word, so no argument can contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        ScriptCommand c;
        c.line = line;
        // Blank and comment-only lines are skipped after being counted, so the line numbers in
        // messages match the script's text.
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
        // "press LevelEntry 7" has two arguments against an arity of 1 and passes by this; where
        // was already settled by ValidWhere.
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
