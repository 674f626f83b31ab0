#pragma once
// Amounts of hairballs written as the decimal text the game prints and
// saves, so a test can name one far beyond 64 bits.

#include "model/InfInt.h"

#include <string>

namespace testsupport {

inline InfInt amount(const std::string& text) {
    InfInt value(0);
    value.fromString(text);
    return value;
}

} // namespace testsupport
