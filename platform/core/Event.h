#pragma once
// Callback lists. Listeners run synchronously in subscription order over a snapshot taken
// when the list is invoked, so a listener may subscribe or unsubscribe freely. A listener
// with an owner is skipped (and dropped) once its owner has been destroyed. Exceptions are
// not caught here: they reach whoever invoked the list.
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Subscribe(Callback callback) { return Add(std::move(callback), {}, false); }

    Id Subscribe(const Object& owner, Callback callback) {
        return Add(std::move(callback), owner.Lifetime(), true);
    }

    template <class C> Id Subscribe(C* owner, void (C::*method)(Args...)) {
        return Subscribe(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(Id id) {
        std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
    }

    void UnsubscribeOwner(const Object& owner) {
        const Object* key = &owner;
        std::erase_if(m_listeners, [key](const Listener& l) {
            auto alive = l.owner.lock();
            return l.owned && (!alive || alive.get() == key);
        });
    }

    void Clear() { m_listeners.clear(); }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const auto& l : m_listeners)
            n += l.Alive() ? 1 : 0;
        return n;
    }
    bool HasListeners() const { return ListenerCount() > 0; }

    void Invoke(Args... args) {
        if (m_listeners.empty())
            return;
        std::erase_if(m_listeners, [](const Listener& l) { return !l.Alive(); });
        const std::vector<Listener> snapshot = m_listeners;
        for (const auto& l : snapshot) {
            if (l.Alive())
                l.callback(args...);
        }
    }

private:
    struct Listener {
        Id id;
        Callback callback;
        std::weak_ptr<const Object> owner;
        bool owned;
        bool Alive() const { return !owned || !owner.expired(); }
    };

    Id Add(Callback callback, std::weak_ptr<const Object> owner, bool owned) {
        const Id id = ++m_nextId;
        m_listeners.push_back({id, std::move(callback), std::move(owner), owned});
        return id;
    }

    std::vector<Listener> m_listeners;
    Id m_nextId = 0;
};

} // namespace platform
