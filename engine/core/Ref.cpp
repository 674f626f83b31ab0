/*
 * Drops references and deletes the object at zero; an object never retained logs an error instead
 * of wrapping its count.
 */
#include "engine/core/Ref.h"

#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::release() {
    if (referenceCount_ == 0) {
        logError("Ref::release: object released more often than retained");
        return;
    }
    if (--referenceCount_ == 0) delete this;
}

} // namespace engine
