#pragma once
// What a script may ask about the running game, read off the real components every time:
// where a board cell or a button is on the screen, and the `state` line.
#include "platform/core/Maths.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Button;
} // namespace platform

namespace GameProbe {

// The shown board's rows and columns (x = rows, y = columns); empty while no board is shown.
std::optional<platform::Vector2Int> BoardCells(platform::Engine& engine);

// Screen pixel of the centre of board cell (row, column); empty while no board is shown.
std::optional<platform::Vector2> CellScreenPoint(platform::Engine& engine, int row, int column);

// Screen pixel where a tap would press the `index`-th (from 1, in scene order) pressable button
// on an object named `name`; empty when there is no such button shown, or something covers it.
std::optional<platform::Vector2> PressablePoint(platform::Engine& engine, const std::string& name,
                                                int index = 1);

// The names of every button a tap could press now, in scene order.
std::vector<std::string> PressableButtons(platform::Engine& engine);

// One line of JSON with the facts listed in docs/scripting.md.
std::string StateJson(platform::Engine& engine);

} // namespace GameProbe
