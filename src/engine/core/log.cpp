/*
 * Sends lines that reach the threshold to one process-wide sink, stderr unless replaced. Capture
 * installs a sink that stores lines and lowers the threshold to Debug, then puts both back when
 * destroyed, so nested captures must end in reverse order.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::log {
namespace {

void WriteToStderr(Level level, std::string_view line) {
  // A string_view need not end in a zero, so its length is passed along.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

Sink& CurrentSink() {
  // Built on first use, so logging also works during static initialisation.
  static Sink sink = WriteToStderr;
  return sink;
}

Level& CurrentThreshold() {
  static Level threshold = Level::Info;
  return threshold;
}

}  // namespace

const char* LevelName(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

void SetThreshold(Level level) { CurrentThreshold() = level; }
Level Threshold() { return CurrentThreshold(); }

Sink SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  // An empty sink brings back stderr, since calling an empty std::function throws.
  CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
  return previous;
}

void Write(Level level, std::string_view line) {
  if (level < CurrentThreshold()) return;
  CurrentSink()(level, line);
}

Capture::Capture() : previousThreshold_(Threshold()) {
  // The sink holds this, so a Capture must stay where it was made.
  previousSink_ = SetSink([this](Level level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
  });
  SetThreshold(Level::Debug);
}

Capture::~Capture() {
  SetSink(std::move(previousSink_));
  SetThreshold(previousThreshold_);
}

int Capture::Count(std::string_view fragment) const {
  int count = 0;
  for (const Line& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++count;
  return count;
}

}  // namespace engine::log
