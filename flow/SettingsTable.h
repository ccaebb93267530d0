#pragma once
// Every choice of the settings screen as one row of a table: its name, its caption, where it
// is kept and what a new player has, how the scene follows it and what the game does with it
// now. The settings screen, the `state` line and the docs' list of keys all read this table;
// resetting the progress leaves every key in it alone. A new setting is one row here plus its
// texts in the language files.
#include "platform/Device.h"

#include <string>
#include <string_view>
#include <vector>

class PipesController;
class ReducedMotion;
namespace platform {
class Scene;
}

namespace Settings {

// What the choices reach in the scene; any of them may be missing.
struct Targets {
    platform::Scene* scene = nullptr;
    ReducedMotion* motion = nullptr;
    PipesController* board = nullptr;
    platform::Device* device = nullptr;
};

enum class Kind {
    Switch,   // on or off; its button flips it
    Language, // "device" or a language; its button opens the list of languages
};

struct Row {
    std::string_view name;  // its objects on the settings screen: <name>Row, <name>Button
    std::string_view field; // its field in the state line's "settings"
    std::string_view label; // the language key of its caption
    std::string_view key;   // the preference it is kept under
    Kind kind = Kind::Switch;
    bool initiallyOn = false; // a switch's choice while nothing is stored
    // A switch kept other than as 1 = on under `key` (the sound's switches): how it is read and
    // stored. Null for the others.
    bool (*read)() = nullptr;
    void (*write)(bool on) = nullptr;
    // Makes the scene follow what is stored (at the start and after every change); may be null.
    void (*apply)(const Targets&) = nullptr;
    // What the game does now, which may differ from the choice (the main menu's sound toggle
    // silences both sound switches); null: the choice.
    bool (*inEffect)(const Targets&) = nullptr;
    // Whether the row is offered here at all (vibration: where the device can); null: always.
    bool (*offered)(const Targets&) = nullptr;
};

const std::vector<Row>& Rows();
// The row of that name; std::out_of_range for a name the table lacks.
const Row& Named(std::string_view name);

// A switch's choice as stored, or its initial one when nothing is.
bool IsOn(const Row& row);
// Stores a switch's choice and makes the scene follow it.
void Set(const Row& row, bool on, const Targets& targets);
bool InEffect(const Row& row, const Targets& targets);
bool Offered(const Row& row, const Targets& targets);
// The chosen language as stored: "device" when nothing else is.
std::string Language();
void SetLanguage(const std::string& name);

// Finds the targets in a built scene.
Targets In(platform::Scene& scene);
// Makes the scene follow every stored choice, as when it starts.
void ApplyAll(const Targets& targets);

} // namespace Settings
