/*
 * Keeps a flat list of host functions found by class, name, signature and static flag, and checks
 * values against the signature at the time of a call. Registration parses a signature only to turn
 * away malformed text; the text is what gets stored, and call parses it again to check the
 * arguments before the function runs and the result after it. A lookup hands out a copy of the
 * entry, so it can still be called after the registry changes. callStatic and callOn join the two
 * steps: nothing means no method was found, an empty value can mean that the call failed.
 */
#include "engine/base/HostBridge.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Coarser than the signature letters: types declared S and J are both checked as Int.
enum class Kind { Void, Bool, Int, Real, String, Object };

struct ParsedSignature {
    std::vector<Kind> arguments;
    Kind result = Kind::Void;
};

// Reads one type at `pos`; false when the text is not a type.
bool readType(std::string_view s, std::size_t& pos, Kind& kind) {
    // `pos` moves on only when a type was read.
    if (pos >= s.size()) return false;
    switch (s[pos]) {
    case 'V': kind = Kind::Void; ++pos; return true;
    case 'Z': kind = Kind::Bool; ++pos; return true;
    case 'I': case 'J': case 'S': case 'B': kind = Kind::Int; ++pos; return true;
    case 'F': case 'D': kind = Kind::Real; ++pos; return true;
    case 'L': {
        // In "(Ljava/lang/String;I)V" the L is at 1 and the semicolon at 18, so 18 characters are
        // compared and `pos` goes to 19, the I.
        const auto end = s.find(';', pos);
        if (end == std::string_view::npos) return false;
        kind = s.substr(pos, end + 1 - pos) == "Ljava/lang/String;" ? Kind::String : Kind::Object;
        pos = end + 1;
        return true;
    }
    // Array types such as "[I" end here, which makes the whole signature malformed.
    default: return false;
    }
}

// "(IZ)V" gives the arguments Int and Bool and the result Void.
std::optional<ParsedSignature> parseSignature(std::string_view s) {
    if (s.empty() || s.front() != '(') return std::nullopt;
    ParsedSignature parsed;
    std::size_t pos = 1;
    while (pos < s.size() && s[pos] != ')') {
        Kind kind{};
        // V is good only as a result, so "(V)V" is refused.
        if (!readType(s, pos, kind) || kind == Kind::Void) return std::nullopt;
        parsed.arguments.push_back(kind);
    }
    // The loop also stops when the text runs out, as in "(I", so a missing bracket is caught
    // before stepping over it.
    if (pos >= s.size()) return std::nullopt;
    ++pos;
    // The result type must be the last thing in the text; "()VI" is refused.
    if (!readType(s, pos, parsed.result) || pos != s.size()) return std::nullopt;
    return parsed;
}

// The held alternative must be the exact one: an int given for a D or F parameter does not match.
bool matches(Kind kind, const HostValue& value) {
    switch (kind) {
    case Kind::Void: return false;
    case Kind::Bool: return std::holds_alternative<bool>(value);
    case Kind::Int: return std::holds_alternative<int>(value);
    case Kind::Real: return std::holds_alternative<double>(value);
    case Kind::String: return std::holds_alternative<std::string>(value);
    case Kind::Object:
        // An empty value stands for a null object. The class named in the signature is not
        // compared with the object's own.
        return std::holds_alternative<HostObjectPtr>(value) || std::holds_alternative<std::monostate>(value);
    }
    return false;
}

std::string describe(const HostMethodInfo& m) { return m.className + "." + m.methodName + m.signature; }

} // namespace

HostBridge& HostBridge::instance() {
    static HostBridge bridge;
    return bridge;
}

bool HostBridge::add(std::string_view className, std::string_view methodName, std::string_view signature,
                     bool isStatic, HostFunction function) {
    if (!parseSignature(signature)) {
        logError("host bridge: malformed signature \"" + std::string(signature) + "\" for " +
                 std::string(className) + "." + std::string(methodName));
        return false;
    }
    // The static flag is not compared here, so a new registration replaces an earlier one of
    // either sort and a class, name and signature have at most one entry.
    std::erase_if(methods_, [&](const HostMethodInfo& m) {
        return m.className == className && m.methodName == methodName && m.signature == signature;
    });
    methods_.push_back({std::string(className), std::string(methodName), std::string(signature), isStatic,
                        std::move(function)});
    return true;
}

bool HostBridge::registerStaticMethod(std::string_view className, std::string_view methodName,
                                      std::string_view signature, HostFunction function) {
    return add(className, methodName, signature, true, std::move(function));
}

bool HostBridge::registerMethod(std::string_view className, std::string_view methodName,
                                std::string_view signature, HostFunction function) {
    return add(className, methodName, signature, false, std::move(function));
}

void HostBridge::unregisterClass(std::string_view className) {
    std::erase_if(methods_, [&](const HostMethodInfo& m) { return m.className == className; });
}

void HostBridge::clear() { methods_.clear(); }

std::optional<HostMethodInfo> HostBridge::find(std::string_view className, std::string_view methodName,
                                               std::string_view signature, bool isStatic) const {
    const auto it = std::find_if(methods_.begin(), methods_.end(), [&](const HostMethodInfo& m) {
        // The flag does count in a lookup: asking for an instance method as a static one finds
        // nothing.
        return m.isStatic == isStatic && m.className == className && m.methodName == methodName &&
               m.signature == signature;
    });
    if (it == methods_.end()) return std::nullopt;
    return *it;
}

std::optional<HostMethodInfo> HostBridge::getStaticMethodInfo(std::string_view className,
                                                              std::string_view methodName,
                                                              std::string_view signature) const {
    return find(className, methodName, signature, true);
}

std::optional<HostMethodInfo> HostBridge::getMethodInfo(std::string_view className, std::string_view methodName,
                                                        std::string_view signature) const {
    return find(className, methodName, signature, false);
}

HostValue HostBridge::call(const HostMethodInfo& method, const HostArgs& args, const HostObjectPtr& self) const {
    const auto parsed = parseSignature(method.signature);
    // HostMethodInfo is an open struct that a caller may fill by hand, so its signature is checked
    // again, and an empty function, which would throw when called, is stopped here.
    if (!parsed || !method.function) {
        logError("host bridge: " + describe(method) + " cannot be called");
        return {};
    }
    if (!method.isStatic && !self) {
        logError("host bridge: " + describe(method) + " called without an object");
        return {};
    }
    bool ok = parsed->arguments.size() == args.size();
    // The size comparison comes first and `ok` guards the loop, so the index stays inside both
    // lists.
    for (std::size_t i = 0; ok && i < args.size(); ++i) ok = matches(parsed->arguments[i], args[i]);
    if (!ok) {
        logError("host bridge: arguments do not match " + describe(method));
        return {};
    }
    HostValue result = method.function(self, args);
    // The answer of a V method is passed on unchecked.
    if (parsed->result != Kind::Void && !matches(parsed->result, result)) {
        logError("host bridge: " + describe(method) + " answered with a value of the wrong type");
        return {};
    }
    return result;
}

std::optional<HostValue> HostBridge::callStatic(std::string_view className, std::string_view methodName,
                                                std::string_view signature, const HostArgs& args) const {
    auto method = getStaticMethodInfo(className, methodName, signature);
    if (!method) return std::nullopt;
    return call(*method, args);
}

std::optional<HostValue> HostBridge::callOn(const HostObjectPtr& self, std::string_view methodName,
                                            std::string_view signature, const HostArgs& args) const {
    // A null object gives nothing without a log line, whereas call logs it.
    if (!self) return std::nullopt;
    // Only the object's own class name is searched; a method registered under a base class name is
    // not found.
    auto method = getMethodInfo(self->className(), methodName, signature);
    if (!method) return std::nullopt;
    return call(*method, args, self);
}

std::string hostStringToUtf8(const HostValue& value) {
    const auto* s = std::get_if<std::string>(&value);
    return s ? *s : std::string();
}

} // namespace engine
