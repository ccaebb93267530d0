#include "flow/MenuFocus.h"

#include "flow/Pressable.h"
#include "localization/LanguageManager.h"
#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace platform;

namespace {

// The first enabled scroll view at or above the object.
ScrollView* ScrollerOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent())
        if (auto* scroll = o->GetComponent<ScrollView>(); scroll && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}

bool Below(const SceneObject* object, const SceneObject& ancestor) {
    for (; object != nullptr; object = object->Parent())
        if (object == &ancestor)
            return true;
    return false;
}

Vector2Int ScreenOf(const Engine& engine) {
    const Facilities& facilities = engine.GetFacilities();
    return facilities.HasVideo() ? facilities.GetVideo().ScreenSize()
                                 : Canvas::Fallback().CurrentScreen();
}

Rect ScreenRect(const RectTransform& rect, Vector2Int screen) {
    const Canvas* canvas = rect.GetCanvas();
    return canvas ? canvas->CanvasToScreen(rect.GetRect(screen), screen) : Rect{};
}

// The object's rectangle with those of everything under it: a pack's name hangs below its tile.
Rect WithWhatHangsBelow(const SceneObject& object, const RectTransform& rect, Vector2Int screen) {
    Rect whole = rect.GetRect(screen);
    for (const auto& child : object.Children()) {
        const auto* childRect = child->GetComponent<RectTransform>();
        if (childRect == nullptr || !child->ActiveSelf())
            continue;
        const Rect r = WithWhatHangsBelow(*child, *childRect, screen);
        const float top = std::max(whole.y + whole.height, r.y + r.height);
        whole.x = std::min(whole.x, r.x);
        whole.width = std::max(whole.x + whole.width, r.x + r.width) - whole.x;
        whole.y = std::min(whole.y, r.y);
        whole.height = top - whole.y;
    }
    return whole;
}

// Scrolls the button's scroll view just far enough to show all of it, with what hangs below.
void Reveal(Button& button, Vector2Int screen) {
    ScrollView* scroll = ScrollerOf(button.Owner());
    auto* rect = button.GetComponent<RectTransform>();
    if (scroll == nullptr || rect == nullptr || scroll->Viewport() == nullptr)
        return;
    const Rect entry = WithWhatHangsBelow(button.Owner(), *rect, screen);
    const Rect view = scroll->Viewport()->GetRect(screen);
    // Canvas units, y up; DragBy moves the content up.
    if (entry.y + entry.height > view.y + view.height)
        scroll->DragBy(-(entry.y + entry.height - view.y - view.height));
    else if (entry.y < view.y)
        scroll->DragBy(view.y - entry.y);
}

const std::initializer_list<const char*> PRESS_KEYS{"Enter", "Space"};
const std::initializer_list<const char*> NAVIGATION_KEYS{"Tab",  "Shift+Tab", "Up",
                                                         "Down", "Left",      "Right"};

} // namespace

bool MenuFocus::RightToLeft() const {
    const auto* language = Localization::LanguageManager::Instance();
    return language != nullptr && language->RightToLeft();
}

bool MenuFocus::Focusable(Button& button) const {
    if (!button.IsActiveAndEnabled() || !button.interactable)
        return false;
    const Scene& scene = Owner().GetScene();
    const Vector2Int screen = ScreenOf(GetEngine());
    if (Pressable::PressPoint(scene, button, screen))
        return true;
    // An entry scrolled out of sight counts while its scroll view is on top: focusing it
    // scrolls it into view.
    ScrollView* scroll = ScrollerOf(button.Owner());
    if (scroll == nullptr || scroll->Viewport() == nullptr)
        return false;
    const Vector2 middle = ScreenRect(*scroll->Viewport(), screen).Center();
    const auto hits = EventSystem::RaycastAll(scene, middle, screen);
    return !hits.empty() && Below(hits.front(), scroll->Owner());
}

std::vector<MenuFocus::Target> MenuFocus::Targets() const {
    const Vector2Int screen = ScreenOf(GetEngine());
    std::vector<Target> targets;
    for (Component* c : Owner().GetScene().AllComponents())
        if (auto* button = dynamic_cast<Button*>(c); button && Focusable(*button))
            if (auto* rect = button->GetComponent<RectTransform>())
                targets.push_back({button, ScreenRect(*rect, screen).Center()});
    // Reading order: rows from the top, each row in the language's direction. Centres within
    // a small step of the row's first one share its row.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const Target& a, const Target& b) { return a.centre.y < b.centre.y; });
    const float rowStep = float(screen.y) * 0.04f;
    const bool rtl = RightToLeft();
    for (auto row = targets.begin(); row != targets.end();) {
        auto end = std::find_if(row, targets.end(), [&](const Target& t) {
            return t.centre.y - row->centre.y > rowStep;
        });
        std::stable_sort(row, end, [rtl](const Target& a, const Target& b) {
            return rtl ? a.centre.x > b.centre.x : a.centre.x < b.centre.x;
        });
        row = end;
    }
    const auto rank = [this](const Target& t) {
        const auto at = std::find(m_ringOrder.begin(), m_ringOrder.end(), t.button->Owner().Name());
        return at - m_ringOrder.begin();
    };
    std::stable_sort(targets.begin(), targets.end(),
                     [&rank](const Target& a, const Target& b) { return rank(a) < rank(b); });
    return targets;
}

void MenuFocus::Focus(Button* button) {
    m_focused.Reset(button);
    if (button != nullptr)
        Reveal(*button, ScreenOf(GetEngine()));
}

// A screen's first focus is the way on, not its back arrow.
void MenuFocus::FocusFirst(const std::vector<Target>& targets) {
    for (const std::string& choice : m_firstChoices)
        for (const Target& t : targets)
            if (t.button->Owner().Name() == choice) {
                Focus(t.button);
                return;
            }
    for (const Target& t : targets)
        if (t.button->Owner().Name() != "BackButton") {
            Focus(t.button);
            return;
        }
    Focus(targets.empty() ? nullptr : targets.front().button);
}

void MenuFocus::Step(const std::vector<Target>& targets, int direction) {
    const auto at = std::find_if(targets.begin(), targets.end(),
                                 [this](const Target& t) { return t.button == Focused(); });
    if (at == targets.end() || targets.empty())
        return FocusFirst(targets);
    const auto count = static_cast<std::ptrdiff_t>(targets.size());
    const std::ptrdiff_t next = ((at - targets.begin()) + direction + count) % count;
    Focus(targets[static_cast<std::size_t>(next)].button);
}

// The nearest button whose centre lies that way (within a cone about the direction), ones
// off to the side counting as farther.
void MenuFocus::MoveTowards(const std::vector<Target>& targets, Vector2 direction) {
    const auto at = std::find_if(targets.begin(), targets.end(),
                                 [this](const Target& t) { return t.button == Focused(); });
    if (at == targets.end())
        return FocusFirst(targets);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
        const Vector2 d = t.centre - at->centre;
        const float along = d.x * direction.x + d.y * direction.y;
        const float aside = std::abs(d.x * direction.y - d.y * direction.x);
        if (along <= 1 || aside > 2 * along)
            continue;
        const float score = along + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = t.button;
        }
    }
    if (best != nullptr)
        Focus(best);
}

void MenuFocus::Update() {
    const Input& input = GetEngine().GetInput();
    if (input.pointerPressed) {
        m_keyboard = false;
        m_focused.Reset();
    }
    const bool navigate = input.AnyKeyDown(NAVIGATION_KEYS);
    const bool press = input.AnyKeyDown(PRESS_KEYS);
    // Nothing to look at until the keys are used: no hit tests on a pointer player's frames.
    if (!navigate && !press && !m_keyboard)
        return;
    if (m_board && m_board->Live()) {
        m_focused.Reset();
        return;
    }
    m_keyboard = true;
    Button* focused = Focused();
    const bool lost = focused == nullptr || !Focusable(*focused);
    if (!lost && !navigate && !press)
        return;
    const std::vector<Target> targets = Targets();
    if (lost) {
        // A new screen or a popup: the focus comes out on its first button, and the key that
        // brought it out does nothing more.
        FocusFirst(targets);
        return;
    }
    if (press) {
        focused->Click();
        return;
    }
    if (input.KeyDown("Tab"))
        Step(targets, 1);
    else if (input.KeyDown("Shift+Tab"))
        Step(targets, -1);
    else if (input.KeyDown("Up"))
        MoveTowards(targets, {0, -1});
    else if (input.KeyDown("Down"))
        MoveTowards(targets, {0, 1});
    else if (input.KeyDown("Left"))
        MoveTowards(targets, {-1, 0});
    else if (input.KeyDown("Right"))
        MoveTowards(targets, {1, 0});
}

void MenuFocus::LateUpdate() {
    RectTransform* ring = m_ring.Get();
    if (ring == nullptr)
        return;
    Button* focused = Focused();
    auto* rect = focused ? focused->GetComponent<RectTransform>() : nullptr;
    const bool shown = m_keyboard && rect != nullptr && focused->IsActiveAndEnabled();
    if (ring->Owner().ActiveSelf() != shown)
        ring->Owner().SetActive(shown);
    const Canvas* canvas = ring->GetCanvas();
    if (!shown || canvas == nullptr)
        return;
    const Vector2Int screen = ScreenOf(GetEngine());
    const Rect around = ScreenRect(*rect, screen);
    // Screen pixels (y down) to the ring canvas's units (y up), from its bottom-left corner.
    const Vector2 low = canvas->ScreenToCanvas({around.x, around.y + around.height}, screen);
    const Vector2 high = canvas->ScreenToCanvas({around.x + around.width, around.y}, screen);
    ring->anchorMin = ring->anchorMax = {0, 0};
    ring->pivot = {0, 0};
    ring->anchoredPosition = low - Vector2{m_ringMargin, m_ringMargin};
    ring->sizeDelta = high - low + Vector2{2 * m_ringMargin, 2 * m_ringMargin};
}
