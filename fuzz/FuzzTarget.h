#pragma once
// What every fuzz target of the game's untrusted inputs provides. Each is
// linked twice: with libFuzzer (the `fuzz` preset) to search for inputs that
// crash, hang or trip a sanitizer, and with ReplayMain.cpp (every build) to
// run each input of its seed corpus once as part of the tests.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Seeds made by the game itself (a store, save buffers), for inputs no
// shipped file holds; empty for targets whose seeds are shipped files.
std::vector<std::string> generatedSeeds();

// The built data folder the targets load pictures and fonts from.
std::string dataDir();

// One temporary folder for the whole run, removed at exit.
const std::string& scratchDir();

// Empties scratchDir() (what one input left there).
void clearScratchDir();

// Writes an input to scratchDir()/name (folders made as needed); false when
// it cannot be written.
bool writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// Where the target's reads look, set once for the run: the scratch folder
// first (the input), then, with the shipped data, the built data folder's
// parent (its "data/..." pictures, fonts and included layouts); or, for a
// target that plays the game itself, the built data folder as the game
// looks its content up.
enum class Search { ScratchOnly, ScratchThenShippedData, ShippedData };
void searchOnce(Search search);

// The game's level tables, built once (the save targets need them).
void setUpGameTablesOnce();

// Quiets the game's log (every bad input logs a line) and makes the one
// set-up of a run: the manual clock, a seeded generator, the design size.
void setUpOnce();

} // namespace fuzz
