/*
 * Carries a message to the main thread as owned string copies, because the caller's pointers may
 * be gone by then.
 */
#include "platform/ADGMessageFunction.h"

#include "platform/MainThreadHandoff.h"

#include <string>

void deliverADGMessage(const ADGMessageFunction& slot, const char* message, const char* detail) {
    // The slot is captured by reference, so it must outlive the task.
    MainThreadHandoff::post([&slot, text = std::string(message ? message : ""),
                             more = std::string(detail ? detail : "")] {
        if (slot) slot(text.c_str(), more.c_str());
    });
}
