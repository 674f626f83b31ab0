#pragma once
// The host side of reminders: calls the host activity; a host that lacks a
// method drops the request.

#include <string>

class LocalNotificationAndroid {
public:
    static void schedule(int id, int delaySeconds, const std::string& title, const std::string& message);
    static void cancel(int id);
    static void cancelAll();
};
