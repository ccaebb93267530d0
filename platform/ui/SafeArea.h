#pragma once
// Keeps buttons out from under a phone's notch and rounded corners (the screen's safe area,
// platform/Video.h). On a child of a canvas, its anchors span the part of the canvas the safe
// area leaves instead of the whole canvas. With `toEdges`, on an object inside such a child
// (a panel's shade), they span the whole canvas again, so that a backdrop still reaches the
// screen's edges.
#include "platform/core/Component.h"

namespace platform {

class SafeArea : public Component {
public:
    bool toEdges = false;
};

} // namespace platform
