#include "platform/LocalNotificationAndroid.h"

#include "platform/HostActivity.h"

void LocalNotificationAndroid::schedule(int id, int delaySeconds, const std::string& title,
                                        const std::string& message) {
    HostActivity::call("sendLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V",
                       {id, delaySeconds, title, message});
}

void LocalNotificationAndroid::cancel(int id) { HostActivity::call("cancelLocalNotification", "(I)V", {id}); }

void LocalNotificationAndroid::cancelAll() { HostActivity::call("cancelAllLocalNotification", "()V"); }
