#include "platform/LocalNotification.h"

#include "platform/LocalNotificationAndroid.h"

void LocalNotification::schedule(int id, int delaySeconds, const std::string& message, int /*unused*/) {
    // This platform's notifications carry no title of their own.
    LocalNotificationAndroid::schedule(id, delaySeconds, "", message);
}

void LocalNotification::cancel(int id) { LocalNotificationAndroid::cancel(id); }

void LocalNotification::cancelAll() { LocalNotificationAndroid::cancelAll(); }
