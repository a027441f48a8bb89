#pragma once
// ui::URLCache: the application's shared cache of web responses, as pages see it.
//
// The responses themselves are kept by the web engines (the browser engine below its data
// folder; the headless engine and the URL session keep none), so emptying the cache goes through
// the remover that whoever installs an engine installs beside it; without one there is nothing
// to remove. The capacities are the cache's limits in bytes; an engine that keeps responses
// reads them when it stores one (0: keep none).
//
// Main thread.

#include <cstdint>
#include <functional>

namespace ui {

class URLCache {
 public:
  static constexpr uint64_t kDefaultMemoryCapacity = 4 * 1024 * 1024;
  static constexpr uint64_t kDefaultDiskCapacity = 20 * 1024 * 1024;

  static URLCache& shared();

  // Drops every kept response (through the installed remover).
  void removeAllCachedResponses();
  uint64_t diskCapacity() const { return diskCapacity_; }
  void setDiskCapacity(uint64_t bytes) { diskCapacity_ = bytes; }
  uint64_t memoryCapacity() const { return memoryCapacity_; }
  void setMemoryCapacity(uint64_t bytes) { memoryCapacity_ = bytes; }
  // How many times the cache was emptied in this run.
  uint64_t removals() const { return removals_; }

  // Installs the remover (null: none).
  void setRemover(std::function<void()> remover) { remover_ = std::move(remover); }

 private:
  std::function<void()> remover_;
  uint64_t diskCapacity_ = kDefaultDiskCapacity;
  uint64_t memoryCapacity_ = kDefaultMemoryCapacity;
  uint64_t removals_ = 0;
};

}  // namespace ui
