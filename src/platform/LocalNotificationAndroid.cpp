/*
 * Turns each reminder request into one host activity call. The signature must list the parameters
 * in the order of the arguments: for schedule two ints, then title and message.
 */
#include "platform/LocalNotificationAndroid.h"

#include "platform/HostActivity.h"

void LocalNotificationAndroid::schedule(int id, int delaySeconds, const std::string& title,
                                        const std::string& message) {
    callHostActivity("sendLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V",
                     {id, delaySeconds, title, message});
}

void LocalNotificationAndroid::cancel(int id) { callHostActivity("cancelLocalNotification", "(I)V", {id}); }

void LocalNotificationAndroid::cancelAll() { callHostActivity("cancelAllLocalNotification", "()V"); }
