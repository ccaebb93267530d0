#pragma once
// On every piece object: the piece's type id, and the playing of a fill animation.
#include "platform/AnimationPlayer.h"
#include "platform/core/Component.h"

#include <memory>

class PipeFill : public platform::Component {
public:
    int type = 0;

    // Plays `controller` at `speed` on the first animation player of the piece, adding one
    // when the piece has none.
    void Fill(std::shared_ptr<const platform::AnimationController> controller, float speed);
};
