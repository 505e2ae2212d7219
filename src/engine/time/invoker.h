#pragma once
// Timed invocations of components' own methods on the game clock.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Invoker {
 public:
  using Call = std::function<void()>;
  // One distinct address per method; compared, never dereferenced.
  using Key = const void*;

  template <auto Method>
  static Key KeyOf() {
    static const char tag = 0;
    return &tag;
  }
  // "Class::Method", for log lines.
  template <auto Method>
  static std::string_view NameOf() {
    return ExtractName(__PRETTY_FUNCTION__);
  }

  // Due at game time `due`; never runs in the frame it was scheduled in.
  void Schedule(Component* target, Key key, std::string_view name, double due, std::uint64_t frame,
                Call call);
  void Cancel(const Component* target, Key key);
  void CancelAll(const Component* target);
  bool IsPending(const Component* target, Key key) const;
  std::size_t pendingCount() const;

  // Runs, in order of due time then scheduling, every call due at `now` that
  // was scheduled before `frame`. Calls may schedule and cancel freely.
  void RunDue(double now, std::uint64_t frame);

 private:
  static std::string_view ExtractName(std::string_view pretty);

  struct Entry {
    Component* target;
    Key key;
    std::string name;
    double due;
    std::uint64_t frame;
    std::uint64_t serial;
    Call call;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
