/*
 * Turns the placed interface objects of a scene into drawing commands. The layout walk supplies
 * each object's rectangle and clip; every enabled image or text on it is then styled, tinted by
 * button state, converted from canvas units to screen pixels and appended. Append order is paint
 * order, so later components cover earlier ones.
 */
#include "platform/DrawPassUi.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>

namespace platform {
namespace {
Color Tint(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The tint of the nearest button at or above the object that cannot be pressed, if any: a
// button shown as not pressable is dimmed with its icon and caption.
const Button* UnpressableAbove(const SceneObject& object) {
    // The search starts at the object itself and stops at the first match, so nested unpressable
    // buttons dim their content once.
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent())
        if (const auto* button = o->GetComponent<Button>(); button && !button->interactable)
            return button;
    return nullptr;
}

// The sprite's shape kept inside the rectangle, centred.
Rect Fit(const Rect& r, const Sprite& sprite) {
    const float w = sprite->rectWidth > 0 ? sprite->rectWidth : sprite->width;
    const float h = sprite->rectHeight > 0 ? sprite->rectHeight : sprite->height;
    // Keeps the divisions below away from zero; a shape without area just fills the rectangle.
    if (w <= 0 || h <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    // The smaller ratio makes both sides fit: a 50 by 50 sprite in a 200 by 100 box gets factor 2
    // and is drawn 100 by 100, 50 in from the left.
    const float k = std::min(r.width / w, r.height / h);
    return {r.x + (r.width - w * k) * 0.5f, r.y + (r.height - h * k) * 0.5f, w * k, h * k};
}
Rect Grown(const Rect& r, float factor) {
    // Half the extra size goes to each side, so the centre stays put: factor 1.1 on a width of 100
    // moves the left edge out by 5.
    const float w = r.width * factor, h = r.height * factor;
    return {r.x - (w - r.width) * 0.5f, r.y - (h - r.height) * 0.5f, w, h};
}
} // namespace

TextCommand LabelCommand(const Text& text, const UiLayout::Placement& p, Vector2Int screen,
                         float pixelRatio) {
    const Canvas& canvas = *p.canvas;
    TextCommand label;
    label.dest = canvas.CanvasToScreen(p.CanvasRect(), screen);
    label.color = text.color;
    label.text = text.text;
    label.font = text.font;
    // Labels grow and shrink with the scale of their chain, like everything else.
    label.fontPixels = text.fontSize * canvas.ScaleFactor(screen) * std::abs(p.toCanvas.scale.y);
    // Depends on the pixel ratio alone, not on canvas or object scale: 10 points at ratio 3 give a
    // floor of 30 pixels.
    label.minPixels = text.minPoints * pixelRatio;
    label.horizontal = text.horizontal;
    label.vertical = text.vertical;
    label.wrap = text.wrap;
    return label;
}

void AppendUiCommands(const Scene& scene, Vector2Int screen, DrawList& out) {
    UiLayout::Walk(scene, screen, [&](const SceneObject& object, const UiLayout::Placement& p) {
        const Rect rect = p.CanvasRect();
        if (rect.width <= 0 || rect.height <= 0)
            return; // scaled away (a popup before it pops in) or collapsed
        // Only objects wholly outside their clip are dropped; partly visible ones carry the clip
        // along in their command.
        if (p.clipped && !UiLayout::Overlaps(rect, p.clip))
            return;
        const Canvas& canvas = *p.canvas;
        // Press and hover come from a button on this very object, so child icons and captions
        // don't react to them, while dimming reaches down from any ancestor.
        const auto* button = object.GetComponent<Button>();
        const bool pressed = button && button->IsActiveAndEnabled() && button->Pressed();
        const bool hovered =
            button && button->IsActiveAndEnabled() && button->interactable && button->Hovered();
        const Button* unpressable = UnpressableAbove(object);
        for (const auto& c : object.Components()) {
            if (!c->Enabled())
                continue;
            DrawCommand cmd;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                const Color color =
                    pressed ? Tint(image->color, button->pressedTint) : image->color;
                // Tested after the press tint, which can itself bring alpha to zero.
                if (color.a <= 0)
                    continue;
                // The aspect fit happens in canvas units, before the conversion to pixels.
                Rect dest = canvas.CanvasToScreen(
                    image->sprite && image->preserveAspect ? Fit(rect, image->sprite) : rect,
                    screen);
                // Only the drawn rectangle grows, the layout is untouched; a press takes
                // precedence over hover.
                if (hovered && !pressed)
                    dest = Grown(dest, button->hoverGrowth);
                if (image->sprite) {
                    SpriteCommand sprite;
                    sprite.sprite = image->sprite;
                    sprite.dest = dest;
                    sprite.color = color;
                    sprite.flipHorizontal = image->flipHorizontal;
                    cmd.shape = std::move(sprite);
                } else {
                    FillCommand fill;
                    fill.dest = dest;
                    fill.color = color;
                    cmd.shape = fill;
                }
            } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                if (text->text.empty() || text->color.a <= 0)
                    continue;
                cmd.shape = LabelCommand(*text, p, screen, out.pixelRatio);
            } else {
                continue;
            }
            if (unpressable)
                std::visit(
                    [&](auto& shape) {
                        // Works for whichever shape is held because every alternative of the
                        // variant has a color member. The dimming multiplies what is already
                        // there, including a press tint.
                        shape.color = Tint(shape.color, unpressable->disabledTint);
                    },
                    cmd.shape);
            if (p.clipped) {
                cmd.clipped = true;
                cmd.clip = canvas.CanvasToScreen(p.clip, screen);
            }
            cmd.objectName = object.Name();
            out.commands.push_back(std::move(cmd));
        }
    });
}

} // namespace platform
