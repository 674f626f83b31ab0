/*
 * Looks up a text by key in the current language's strings file; an unknown key gives an empty
 * string.
 */
#include "app/TextDictionary.h"

#include "app/Common.h"

#include "engine/core/FileUtils.h"

std::string getDictionaryText(const std::string& key) {
    const auto dictionary = engine::FileUtils::instance().getValueMapFromFile(Common::getStringsPath());
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? std::string() : entry->second.asString();
}
