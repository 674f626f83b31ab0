#pragma once
// Hands work that the host delivers on one of its own threads over to the
// engine's main thread, where all game code runs. The host installs the
// runner once its scheduler exists; until then a task runs at once.

#include <functional>

class MainThreadHandoff {
public:
    using Task = std::function<void()>;
    using Runner = std::function<void(Task)>;

    // An empty runner restores running at once.
    static void setRunner(Runner runner);
    static void post(Task task);
};
