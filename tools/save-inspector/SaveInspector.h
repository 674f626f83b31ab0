#pragma once
// velune-save-inspector: shows the saved game of a settings store file as
// JSON, for players and support, without changing the file.

#include <ostream>
#include <string>
#include <vector>

inline constexpr int kInspectorOk = 0;
inline constexpr int kInspectorStoreError = 1;  // missing or unreadable store, or raw bytes not written
inline constexpr int kInspectorUsageError = 2;

// args without the program name. JSON goes to out; help to out; errors,
// one line each, to err. Returns the process exit code.
int runSaveInspector(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
