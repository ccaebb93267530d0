#pragma once
// A hook for buttons of the gameplay view that want to redraw themselves; nothing overrides it
// yet, so refreshing one does nothing.
#include "platform/core/Component.h"

class GameplayButton : public platform::Component {
public:
    virtual void Refresh() {}
};
