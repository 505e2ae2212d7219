#pragma once
// Puts everything a launch keeps per process back to its start: the globals,
// the remote tuning, the stand-in services, the record pd reaches, the button
// controller, the string table with its bound texts, the engine's caches and the
// vehicle catalogue.
// For the boot of a new game and for tests that boot several in one process.
// Left alone, as whoever boots sets them: the data folder, the system language
// a run asked for and the log sink.
void ResetForNewGame();
