#pragma once
// What a screen's `layout` line must keep to: every text's letters inside its own box and on
// the screen, nothing cut short, no two elements overlapping (an element and those it lies in
// aside); on a phone, texts of at least 14 points and buttons of at least 44 points a side
// with 8 points between neighbours. Each fault is one line naming what it is about.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace layoutcheck {

struct Screen {
    int width = 0, height = 0;
    float pixelRatio = 1;
    bool Phone() const { return pixelRatio > 1.5f; }
};

std::vector<std::string> Faults(const nlohmann::json& layout, const Screen& screen);

} // namespace layoutcheck
