/*
 * Lists the texts and pressable buttons on the screen as JSON. A walk over the UI collects one
 * entry for each candidate, measuring letters with the TextSetter kept in the object, and starts
 * over when something covers the whole screen. A second pass then links each entry to its nearest
 * listed ancestor, which can be done only once the final list is known.
 */
#include "app/LayoutProbe.h"

#include "platform/DrawPassUi.h"
#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <vector>

using namespace platform;
using nlohmann::json;

namespace {

json Box(const Rect& r) {
    // Rounded as a double so the JSON stays short: 12.34 is written as 12.3, while a float widened
    // after rounding would show stray digits.
    const auto tenth = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    return json::array({tenth(r.x), tenth(r.y), tenth(r.width), tenth(r.height)});
}

// A picture that catches the pointer over the whole screen (a popup's shade, a menu's
// backdrop) hides from the player what was drawn before it.
bool CoversScreen(const SceneObject& object, const UiLayout::Placement& p, Vector2Int screen) {
    const auto* image = object.GetComponent<Image>();
    if (!image || !image->Enabled() || !image->raycastTarget || image->color.a <= 0)
        return false;
    const Rect r = p.canvas->CanvasToScreen(p.CanvasRect(), screen);
    // Half a pixel of slack on each side absorbs rounding from the canvas conversion.
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= screen.x - 0.5f &&
           r.y + r.height >= screen.y - 0.5f;
}

// The object is kept beside its entry so that parents can be matched by identity, since names may
// repeat.
struct Element {
    const SceneObject* object;
    json entry;
};

} // namespace

std::string LayoutProbe::LayoutJson(Engine& engine) {
    const Video& video = engine.GetFacilities().GetVideo();
    const Vector2Int screen = video.ScreenSize();
    const float ratio = video.PixelRatio();
    std::vector<Element> shown;
    UiLayout::Walk(
        engine.GetScene(), screen, [&](const SceneObject& object, const UiLayout::Placement& p) {
            // Comes before the covering object's own entry is added, so a full-screen button still
            // lists itself. It also comes before the returns below, which would otherwise skip it.
            if (CoversScreen(object, p, screen))
                shown.clear();
            const Rect canvasRect = p.CanvasRect();
            if (canvasRect.width <= 0 || canvasRect.height <= 0)
                return;
            if (p.clipped && !UiLayout::Overlaps(canvasRect, p.clip))
                return;
            const Canvas& canvas = *p.canvas;
            const Rect clip = p.clipped ? canvas.CanvasToScreen(p.clip, screen) : Rect{};
            const auto visible = [&](const Rect& r) {
                return p.clipped ? UiLayout::Intersect(r, clip) : r;
            };
            const Rect rect = canvas.CanvasToScreen(canvasRect, screen);
            const Rect seen = visible(rect);
            // The box is the part in view: a button 100 pixels high with 40 inside the clip
            // reports a height of 40 and is marked clipped.
            json entry{{"name", object.Name()}, {"rect", Box(seen)}};
            if (seen.width < rect.width - 0.5f || seen.height < rect.height - 0.5f)
                entry["clipped"] = true;
            const auto* text = object.GetComponent<Text>();
            if (text && text->Enabled() && !text->text.empty() && text->color.a > 0) {
                const TextCommand command = LabelCommand(*text, p, screen, ratio);
                // Set at the screen's real pixel ratio, so line breaks, shrinking and cuts are
                // those of the drawn text.
                const sdl::TextSetter::SetText set = m_setter.Set(command);
                Rect ink;
                if (set.sheet) {
                    ink = sdl::TextSetter::Ink(*set.sheet);
                    const Rect placed =
                        sdl::TextSetter::Placed(command, set.sheet->w, set.sheet->h);
                    // Ink is measured within the sheet, so the sheet's place is added: ink at x 3
                    // in a sheet placed at 200 stands at 203.
                    ink.x += placed.x;
                    ink.y += placed.y;
                    // The uncut box is kept to compare widths after clipping.
                    const Rect whole = ink;
                    ink = visible(ink);
                    // Scroll views scroll up and down only: letters their sides cut are lost.
                    if (ink.width > 0 && ink.width < whole.width - 0.5f)
                        entry["sideCut"] = true;
                }
                // Letters scrolled wholly out of sight are no text to see.
                if (ink.width > 0 && ink.height > 0) {
                    // Built from the fitted lines rather than the source text, so wrapping shows
                    // up as line breaks.
                    std::string lines;
                    for (const std::string& line : set.fitted.lines)
                        lines += (lines.empty() ? "" : "\n") + line;
                    entry["text"] = lines;
                    entry["ink"] = Box(ink);
                    // Back from pixels to points, to a tenth: 48 pixels at a ratio of 3 are 16
                    // points.
                    entry["points"] =
                        std::round(set.fitted.pixels / static_cast<double>(ratio) * 10) / 10;
                    if (set.fitted.cut)
                        entry["cut"] = true;
                }
            }
            const auto* button = object.GetComponent<Button>();
            const bool pressable = button && button->IsActiveAndEnabled() && button->interactable;
            if (pressable)
                entry["button"] = true;
            // A button counts even without visible letters; anything else needs some.
            if (entry.contains("text") || pressable)
                shown.push_back({&object, std::move(entry)});
        });
    // Names are copied before the loop below moves the entries away, since a child may look up a
    // parent already moved.
    std::map<const SceneObject*, std::string> names;
    for (const Element& e : shown)
        names[e.object] = e.entry["name"];
    json list = json::array();
    for (Element& e : shown) {
        // Ancestors that are not listed are stepped over; with none listed, the entry has no
        // "parent".
        for (const SceneObject* o = e.object->Parent(); o != nullptr; o = o->Parent())
            if (auto it = names.find(o); it != names.end()) {
                e.entry["parent"] = it->second;
                break;
            }
        list.push_back(std::move(e.entry));
    }
    return json{{"layout", std::move(list)}}.dump();
}
