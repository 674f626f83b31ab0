#pragma once
// Reads a screen's layouts, pictures and atlases ahead of time, a little at
// each frame of the screen before it (the logo), so the frame that builds it
// finds everything loaded and stays short.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class ContentPreloader {
public:
    ContentPreloader() = default;
    ContentPreloader(const std::vector<std::string>& layouts, const std::vector<std::string>& atlases);

    // Loads the next files until `budgetSeconds` of real time have gone (at
    // least one file per call). True once everything is loaded.
    bool step(double budgetSeconds);
    bool isDone() const { return jobs_.empty(); }
    std::size_t remaining() const { return jobs_.size(); }

private:
    enum class Kind { Layout, Image, Atlas };
    struct Job {
        Kind kind;
        std::string file;
    };
    void run(const Job& job);

    std::deque<Job> jobs_;
};

} // namespace engine
