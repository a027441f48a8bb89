#include "YRKChannelLog.h"

#include <memory>
#include <mutex>
#include <utility>

namespace yrk::YRKChannelLog {

namespace yrk_channel_log_detail {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<const Writer> writer;
};

Installed& installed() {
  static auto* state = new Installed();  // kept for the whole run: lines may come at exit
  return *state;
}

}  // namespace yrk_channel_log_detail

Writer setWriter(Writer writer) {
  auto& s = yrk_channel_log_detail::installed();
  auto next = writer ? std::make_shared<const Writer>(std::move(writer)) : nullptr;
  std::lock_guard lock(s.mutex);
  std::shared_ptr<const Writer> previous = std::exchange(s.writer, std::move(next));
  return previous ? *previous : Writer();
}

void write(std::string_view channel, std::string_view function, int64_t line, std::string_view message) {
  auto& s = yrk_channel_log_detail::installed();
  std::shared_ptr<const Writer> writer;
  {
    std::lock_guard lock(s.mutex);
    writer = s.writer;
  }
  // Called outside the lock, so a writer may log or install another.
  if (writer) (*writer)(channel, function, line, message);
}

}  // namespace yrk::YRKChannelLog
