/*
 * Opens a URL through the host activity; success means the call gave a result, whatever value that
 * result holds.
 */
#include "platform/StorePage.h"

#include "platform/HostActivity.h"

#include "engine/base/Log.h"

bool openStorePage(const std::string& url) {
    if (!callHostActivity(kOpenURLMethodName, kOpenURLSignature, {url})) {
        engine::logWarning("store page: the host cannot open " + url);
        return false;
    }
    return true;
}
