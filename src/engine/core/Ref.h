#pragma once

#include <type_traits>
#include <utility>

namespace engine {

/// The base of everything that is shared through `Ref`. The object deletes itself when its last `Ref` goes; one that
/// no `Ref` ever held (a static, say) lives like any other C++ object. Main thread only.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

private:
    template <class T>
    friend class Ref;

    void acquire() { ++m_references; }
    void drop();

    int m_references = 0;
};

/// An owning pointer to a `RefCounted` object. It converts to and from a plain pointer, which owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object)
    {
        if (m_object) {
            static_cast<RefCounted*>(m_object)->acquire();
        }
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    ~Ref()
    {
        if (m_object) {
            static_cast<RefCounted*>(m_object)->drop();
        }
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    bool isSoleOwner() const { return m_object && static_cast<const RefCounted*>(m_object)->m_references == 1; }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Keeps the object alive at least until the current frame ends.
void keepUntilFrameEnd(RefCounted* object);

/// Lets go of everything that was kept for this frame. The director calls it.
void releaseFrameObjects();

/// Two-phase creation with an initialiser of the caller's choice, which takes the new `T&` and tells whether it
/// succeeded. Gives null on failure; otherwise the object dies at the end of the frame unless something keeps it.
template <class T, class Init>
T* makeWith(Init&& init)
{
    T* const object = new T;
    const Ref<T> holder = object;
    if (!init(*object)) {
        return nullptr;
    }
    keepUntilFrameEnd(object);
    return object;
}

/// Two-phase creation through `T::init(arguments...)`: `static CSeat* create() { return engine::make<CSeat>(); }`.
template <class T, class... Arguments>
T* make(Arguments&&... arguments)
{
    return makeWith<T>([&](T& object) { return object.init(std::forward<Arguments>(arguments)...); });
}

} // namespace engine
