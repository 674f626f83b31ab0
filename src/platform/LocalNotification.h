#pragma once
// Reminders the host shows while the game is in the background, identified
// by an integer id. Scheduled notifications live in the host.

#include <string>

class LocalNotification {
public:
    // `unused` is not used on this platform (the game passes 2 or 1).
    static void schedule(int id, int delaySeconds, const std::string& message, int unused);
    static void cancel(int id);
    static void cancelAll();
};
