#pragma once
// Intrusive reference counting for engine objects (nodes, actions, event
// listeners). An object lives while at least one RefPtr holds it; the last
// release deletes it. Objects are made with makeRef (or a class's `create`),
// never on the stack.

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++referenceCount_; }
    // Deletes the object when this was the last reference.
    void release();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned referenceCount_ = 0;
};

} // namespace engine
