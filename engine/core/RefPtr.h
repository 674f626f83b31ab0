#pragma once
// The owning handle of a reference-counted engine object.

#include "engine/core/Ref.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a reference on `object` (a fresh object starts at zero).
    explicit RefPtr(T* object) : object_(object) { retainObject(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : object_(other.get()) { retainObject(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(RefPtr<U>&& other) noexcept : object_(other.detach()) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { RefPtr().swapWith(*this); }

    // Gives up the reference without releasing it (for converting moves).
    T* detach() { return std::exchange(object_, nullptr); }

    template <class U>
    bool operator==(const RefPtr<U>& other) const { return object_ == other.get(); }
    bool operator==(std::nullptr_t) const { return object_ == nullptr; }

private:
    void swapWith(RefPtr& other) { std::swap(object_, other.object_); }
    void retainObject() {
        if (object_) object_->retain();
    }
    void releaseObject() {
        if (object_) object_->release();
    }

    T* object_ = nullptr;
};

// Makes a new object held by the returned handle.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

// The `create` of every node class: construct, then `init(args...)`; a failed
// init yields no object.
template <class T, class... Args>
RefPtr<T> createWithInit(Args&&... args) {
    RefPtr<T> object = makeRef<T>();
    if (!object->init(std::forward<Args>(args)...)) return {};
    return object;
}

// A handle from a raw pointer that someone else already holds.
template <class T>
RefPtr<T> retained(T* object) {
    return RefPtr<T>(object);
}

template <class To, class From>
RefPtr<To> dynamicRefCast(const RefPtr<From>& from) {
    return RefPtr<To>(dynamic_cast<To*>(from.get()));
}

} // namespace engine
