#pragma once
// A new game as every benchmark of the game starts it: the manual clock, the
// shared generator on a fixed seed, a fresh director with the portrait
// design size, the built data folder, the silent audio backend, an empty
// settings store and a new game's data. The benchmark then prepares the game
// it measures.

namespace benchsupport {

void startNewGame(const char* language = "en");

// A game well on its way: eight cats, six goods made and one being made,
// a trillion hairballs held, so menus show every kind of entry.
void advanceGame();

}  // namespace benchsupport
