#pragma once
// Set-up of the analytics bridge.

#include <string>

struct GoogleAnalyticsData {
    std::string trackingId;
};
