#pragma once
// The interface half of the draw pass; BuildDrawList calls it after the world.
#include "platform/DrawList.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class Scene;
class Text;

// The label `text` draws at its placement, in screen pixels, before any tint or clip.
TextCommand LabelCommand(const Text& text, const UiLayout::Placement& placement, Vector2Int screen,
                         float pixelRatio);

// Every drawing canvas by sorting order, its widgets in hierarchy order (parents first, later
// siblings on top): images as sprites (a fill without a sprite), labels as text. Inside a
// scroll view the widgets are clipped to its viewport and left out when wholly outside it.
void AppendUiCommands(const Scene& scene, Vector2Int screen, DrawList& out);

} // namespace platform
