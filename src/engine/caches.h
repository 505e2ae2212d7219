#pragma once
// The engine's process-wide caches hold what the files of earlier engines said;
// a new game may run over other files at the same paths.
namespace engine {

// Empties them all, so the next engine reads its own files.
void ResetCaches();

}  // namespace engine
