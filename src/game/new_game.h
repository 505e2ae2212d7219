#pragma once
// Puts everything a launch keeps per process back to its start: the globals,
// the remote tuning, the stand-in services and the record pd reaches. For the
// boot of a new game and for tests that boot several in one process.
void ResetForNewGame();
