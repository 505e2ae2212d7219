#include "engine/time/invoker.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

std::string_view Invoker::ExtractName(std::string_view pretty) {
  // GCC and Clang spell the argument as "Method = &Class::Name" (maybe with "]" or ";" after).
  const auto at = pretty.find("Method = ");
  if (at == std::string_view::npos) return pretty;
  std::string_view name = pretty.substr(at + 9);
  name = name.substr(0, name.find_first_of(";]"));
  if (!name.empty() && name.front() == '&') name.remove_prefix(1);
  return name;
}

void Invoker::Schedule(Component* target, Key key, std::string_view name, double due,
                       std::uint64_t frame, Call call) {
  entries_.push_back({target, key, std::string(name), due, frame, nextSerial_++, std::move(call)});
}

void Invoker::Cancel(const Component* target, Key key) {
  for (Entry& entry : entries_)
    if (entry.target == target && entry.key == key) entry.cancelled = true;
}

void Invoker::CancelAll(const Component* target) {
  for (Entry& entry : entries_)
    if (entry.target == target) entry.cancelled = true;
}

bool Invoker::IsPending(const Component* target, Key key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return !entry.cancelled && entry.target == target && entry.key == key;
  });
}

std::size_t Invoker::pendingCount() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; });
}

void Invoker::RunDue(double now, std::uint64_t frame) {
  // The clock adds 1/60 s steps in binary and drifts a few ulps from the exact
  // sum (30 steps make 0.49999999999999994), which would delay a call a frame.
  constexpr double kTolerance = 1e-6;
  std::vector<std::pair<double, std::uint64_t>> order;
  for (const Entry& entry : entries_)
    if (!entry.cancelled && entry.due <= now + kTolerance && entry.frame < frame)
      order.emplace_back(entry.due, entry.serial);
  std::sort(order.begin(), order.end());
  for (const auto& [when, serial] : order) {
    // Look the entry up again: an earlier call may have cancelled it or grown the list.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [wanted = serial](const Entry& e) { return e.serial == wanted; });
    if (it == entries_.end() || it->cancelled) continue;
    it->cancelled = true;
    Call call = std::move(it->call);
    if (log::Threshold() == log::Level::Debug) log::Debug("invoke " + it->name);
    call();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
