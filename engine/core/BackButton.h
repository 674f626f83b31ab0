#pragma once
// The back button (Escape on the desktop): the screen on top answers it.
// Each screen that can be backed out of registers a handler while it is
// shown, holding the registration; the newest handler is the screen on
// top. A press goes to the newest handler first, then to older ones while
// a handler declines (returns false). The home screen registers nothing, so
// a press there does nothing. Dialogs on util::ModalLayer register
// themselves; other screens and menus do it with one line:
//
//   // in the screen's onEnter(), with `engine::BackButton::Registration back_;`
//   back_ = engine::BackButton::instance().push([this] { close(); return true; });
//   // in onExit(): back_ = {};  (the registration's destructor does the same)

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class BackButton {
public:
    // True when the press was handled.
    using Handler = std::function<bool()>;

    // Keeps its handler registered while it lives.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
        bool isActive() const { return id_ != 0; }

    private:
        friend class BackButton;
        explicit Registration(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    static BackButton& instance();

    [[nodiscard]] Registration push(Handler handler);
    // False when no screen handled it (on the home screen).
    bool press();
    std::size_t handlerCount() const { return handlers_.size(); }

private:
    void remove(std::uint64_t id);

    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine
