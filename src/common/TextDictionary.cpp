/*
 * Asks for the strings path at each lookup, so a changed language shows at the next call without
 * any reset.
 */
#include "common/TextDictionary.h"

#include "common/Common.h"

#include "engine/base/FileUtils.h"

std::string getDictionaryText(const std::string& key) {
    const auto dictionary = engine::FileUtils::instance().getValueMapFromFile(Common::getStringsPath());
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? std::string() : entry->second.asString();
}
