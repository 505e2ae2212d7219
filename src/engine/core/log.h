#pragma once
// Plain diagnostic lines. One process-wide sink; tests swap it to read lines back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

const char* LevelName(Level level);

// Lines below the threshold are dropped before they reach the sink.
void SetThreshold(Level level);
Level Threshold();

using Sink = std::function<void(Level, std::string_view)>;
// Replaces the sink (the default writes to stderr); returns the previous one.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) { Write(Level::Debug, line); }
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

// Collects every line (debug included) while alive and restores the previous
// sink and threshold afterwards. For tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  struct Line {
    Level level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  // Number of lines that contain the fragment.
  int Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  Sink previousSink_;
  Level previousThreshold_;
};

}  // namespace engine::log
