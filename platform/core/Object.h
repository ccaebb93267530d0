#pragma once
// Base of everything the scene owns. Scene objects and components are held by shared
// pointers inside the scene; everything else refers to them through Ref<T>, which reads
// as gone once the target has been destroyed.
#include <memory>
#include <string>

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // A token that expires with this object; callback lists use it to skip dead listeners.
    std::weak_ptr<const Object> Lifetime() const { return weak_from_this(); }
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }

    void Reset(T* target = nullptr) {
        m_target = target;
        m_life =
            target ? static_cast<const Object*>(target)->Lifetime() : std::weak_ptr<const Object>{};
    }
    T* Get() const { return m_life.expired() ? nullptr : m_target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* Checked() const;
    T* m_target = nullptr;
    std::weak_ptr<const Object> m_life;
};

[[noreturn]] void ThrowDestroyedReference();

template <class T> T* Ref<T>::Checked() const {
    T* target = Get();
    if (!target)
        ThrowDestroyedReference();
    return target;
}

} // namespace platform
