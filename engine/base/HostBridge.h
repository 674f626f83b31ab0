#pragma once
// The bridge to the host application: a registry of host methods by class,
// name and signature, in the host's type notation ("()Z",
// "(Ljava/lang/String;I)V"). The game looks a method up, then calls it; the
// desktop host registers its answers at start, a test registers fakes or
// leaves methods out to play a host that lacks them.
//
// Signature letters: Z bool, I int, J long (carried as int), F and D real,
// Ljava/lang/String; text, any other L...; a host object, V no result.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An object on the host side, such as the running activity or a banner.
class HostObject {
public:
    explicit HostObject(std::string className) : className_(std::move(className)) {}
    virtual ~HostObject() = default;
    const std::string& className() const { return className_; }

private:
    std::string className_;
};

using HostObjectPtr = std::shared_ptr<HostObject>;
using HostValue = std::variant<std::monostate, bool, int, double, std::string, HostObjectPtr>;
using HostArgs = std::vector<HostValue>;
// `self` is null for static methods.
using HostFunction = std::function<HostValue(const HostObjectPtr& self, const HostArgs& args)>;

struct HostMethodInfo {
    std::string className;
    std::string methodName;
    std::string signature;
    bool isStatic = false;
    HostFunction function;
};

class HostBridge {
public:
    static HostBridge& instance();

    // Both return false (and log) for a malformed signature.
    bool registerStaticMethod(std::string_view className, std::string_view methodName,
                              std::string_view signature, HostFunction function);
    bool registerMethod(std::string_view className, std::string_view methodName,
                        std::string_view signature, HostFunction function);
    void unregisterClass(std::string_view className);
    void clear();

    // Nothing when the host has no such method (name and signature must match).
    std::optional<HostMethodInfo> getStaticMethodInfo(std::string_view className, std::string_view methodName,
                                                      std::string_view signature) const;
    std::optional<HostMethodInfo> getMethodInfo(std::string_view className, std::string_view methodName,
                                                std::string_view signature) const;

    // Calls a looked-up method. Arguments must match the signature; a
    // mismatch is logged and the call is not made (the result is empty).
    HostValue call(const HostMethodInfo& method, const HostArgs& args = {}, const HostObjectPtr& self = nullptr) const;

    // Look up and call in one step; nothing when the method is missing.
    std::optional<HostValue> callStatic(std::string_view className, std::string_view methodName,
                                        std::string_view signature, const HostArgs& args = {}) const;
    std::optional<HostValue> callOn(const HostObjectPtr& self, std::string_view methodName,
                                    std::string_view signature, const HostArgs& args = {}) const;

private:
    std::optional<HostMethodInfo> find(std::string_view className, std::string_view methodName,
                                       std::string_view signature, bool isStatic) const;
    bool add(std::string_view className, std::string_view methodName, std::string_view signature,
             bool isStatic, HostFunction function);

    std::vector<HostMethodInfo> methods_;
};

// Host strings to and from text; a value that is not a string gives "".
std::string hostStringToUtf8(const HostValue& value);
inline HostValue utf8ToHostString(std::string text) { return HostValue(std::move(text)); }

} // namespace engine
