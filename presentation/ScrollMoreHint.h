#pragma once
// Shows its hint object while the scroll view holds more below what it shows, so that a
// player sees there are rows further down; hides it once the bottom is in view.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollView.h"

class ScrollMoreHint : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<platform::ScrollView> scroll;
    platform::Ref<platform::SceneObject> hint;

    bool MoreBelow() const;

protected:
    void LateUpdate() override;
};
