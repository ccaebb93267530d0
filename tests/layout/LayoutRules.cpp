#include "layout/LayoutRules.h"

#include <algorithm>
#include <sstream>

using nlohmann::json;

namespace layoutcheck {
namespace {

// Letters are placed on whole pixels and boxes are not: a pixel either way is no fault.
constexpr float SLACK = 1.0f;
constexpr float SMALLEST_TEXT = 14;     // points, on a phone
constexpr float SMALLEST_TARGET = 44;   // points a side, on a phone
constexpr float NEIGHBOUR_DISTANCE = 8; // points between two buttons, on a phone
constexpr float SLIVER = 12;            // points: less of a clipped button shows as a smear

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
};

Box ToBox(const json& r) {
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.Right() <= outer.Right() + SLACK && inner.Bottom() <= outer.Bottom() + SLACK;
}

bool Overlap(const Box& a, const Box& b) {
    return a.x + SLACK < b.Right() && b.x + SLACK < a.Right() && a.y + SLACK < b.Bottom() &&
           b.y + SLACK < a.Bottom();
}

// The gap between two boxes along the axis that parts them most.
float Gap(const Box& a, const Box& b) {
    const float dx = std::max(b.x - a.Right(), a.x - b.Right());
    const float dy = std::max(b.y - a.Bottom(), a.y - b.Bottom());
    return std::max(dx, dy);
}

struct Element {
    json entry;
    Box box; // the ink of a text, the rectangle of a button
    int parent = -1;
    std::string Describe() const {
        std::string d = entry["name"].get<std::string>();
        if (entry.contains("text"))
            d += " " + entry["text"].dump(); // quoted, its line breaks as \n
        return d;
    }
};

std::string Format(const Box& b) {
    std::ostringstream out;
    out << "[" << b.x << "," << b.y << "," << b.w << "," << b.h << "]";
    return out.str();
}

std::vector<Element> Elements(const json& layout) {
    std::vector<Element> elements;
    for (const json& entry : layout) {
        const bool letters = entry.contains("ink") && !entry.value("button", false);
        Element e{entry, ToBox(letters ? entry["ink"] : entry["rect"])};
        // The parent is drawn before its children: the nearest one before it of that name.
        if (entry.contains("parent"))
            for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
                if (elements[i].entry["name"] == entry["parent"]) {
                    e.parent = i;
                    break;
                }
        elements.push_back(std::move(e));
    }
    return elements;
}

bool Within(const std::vector<Element>& elements, int child, int ancestor) {
    for (int i = elements[child].parent; i >= 0; i = elements[i].parent)
        if (i == ancestor)
            return true;
    return false;
}

} // namespace

std::vector<std::string> Faults(const json& layout, const Screen& screen) {
    std::vector<std::string> faults;
    const std::vector<Element> elements = Elements(layout);
    const Box whole{0, 0, float(screen.width), float(screen.height)};
    const float points = screen.pixelRatio;
    for (const Element& e : elements) {
        const Box rect = ToBox(e.entry["rect"]);
        if (e.entry.contains("ink")) {
            if (!Inside(e.box, rect))
                faults.push_back(e.Describe() + ": its letters " + Format(e.box) +
                                 " leave its box " + Format(rect));
            if (!Inside(e.box, whole))
                faults.push_back(e.Describe() + ": its letters " + Format(e.box) +
                                 " leave the screen");
            if (e.entry.value("sideCut", false))
                faults.push_back(e.Describe() + ": its letters run past the side of a scroll view");
            if (e.entry.value("cut", false))
                faults.push_back(e.Describe() + ": cut short to fit its box " + Format(rect));
            if (screen.Phone() && e.entry["points"].get<float>() < SMALLEST_TEXT - 0.05f)
                faults.push_back(e.Describe() + ": " + e.entry["points"].dump() +
                                 " points, under 14");
        }
        if (screen.Phone() && e.entry.value("button", false) && !e.entry.value("clipped", false) &&
            std::min(rect.w, rect.h) < SMALLEST_TARGET * points - SLACK)
            faults.push_back(e.Describe() + ": a button of " + Format(rect) + ", under 44 points");
        // A scroll view's edge may cut a button, but a strip of a few pixels reads as a smear
        // and still takes presses for a tile the player cannot see.
        if (e.entry.value("button", false) && e.entry.value("clipped", false) &&
            std::min(rect.w, rect.h) < SLIVER * points)
            faults.push_back(e.Describe() + ": a sliver of a button, " + Format(rect));
    }
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const Element &a = elements[i], &b = elements[j];
            if (Within(elements, int(j), int(i)) || Within(elements, int(i), int(j)))
                continue;
            if (Overlap(a.box, b.box)) {
                faults.push_back(a.Describe() + " " + Format(a.box) + " and " + b.Describe() + " " +
                                 Format(b.box) + " overlap");
                continue;
            }
            const bool buttons = a.entry.value("button", false) && b.entry.value("button", false);
            if (screen.Phone() && buttons &&
                Gap(a.box, b.box) < NEIGHBOUR_DISTANCE * points - SLACK)
                faults.push_back(a.Describe() + " and " + b.Describe() + ": " +
                                 std::to_string(int(Gap(a.box, b.box) / points)) +
                                 " points apart, under 8");
        }
    return faults;
}

} // namespace layoutcheck
