#include "presentation/ScrollMoreHint.h"

namespace {
// Less than this much of the content left below counts as at the bottom (canvas units).
constexpr float AT_THE_BOTTOM = 1;
} // namespace

bool ScrollMoreHint::MoreBelow() const {
    const platform::ScrollView* view = scroll.Get();
    if (view == nullptr)
        return false;
    return view->VerticalNormalizedPosition() * view->ScrollRange() > AT_THE_BOTTOM;
}

void ScrollMoreHint::LateUpdate() {
    if (platform::SceneObject* object = hint.Get())
        if (object->ActiveSelf() != MoreBelow())
            object->SetActive(MoreBelow());
}
