#pragma once
// fnd::Thread: a named thread with a chosen stack size, a cancel flag and a run loop of its own.
//
// The body runs on a new POSIX thread created with the requested stack size (the socket client
// asks for 128 KiB). The thread's run loop exists from creation on, so other threads may perform
// work or add timers on it before the body first asks for RunLoop::current(); the body runs it
// in slices (`runMode(mode, until)`) or with run(). Cancelling only raises a flag the body reads.
// A started thread keeps its Thread object alive until the body returned.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>

#include "Foundation/Object.h"

namespace fnd {

class RunLoop;

struct ThreadOptions {
  std::string name;      // shown by debuggers and `ps -L` (the system keeps 15 bytes)
  size_t stackSize = 0;  // bytes; 0 keeps the system default; raised to the system minimum
  bool detached = false;
};

class Thread : public Object {
  FND_CLASS(NSThread)

 public:
  using Body = std::function<void()>;

  using Options = ThreadOptions;

  // A thread not yet started.
  static std::shared_ptr<Thread> create(Body body, Options options = {});
  // A detached thread, started; null when the system could not start it.
  static std::shared_ptr<Thread> detach(Body body, std::string name = {}, size_t stackSize = 0);

  // Starts the body; false when already started or when the system refused the thread.
  bool start();
  // Waits for a joinable thread's body to return; false for a detached, unstarted or already
  // joined thread, or when called on the thread itself.
  bool join();

  void cancel() { cancelled_.store(true); }
  bool isCancelled() const { return cancelled_.load(); }
  bool isExecuting() const { return executing_.load(); }
  bool isFinished() const { return finished_.load(); }

  const std::string& name() const { return options_.name; }
  // The stack size the thread was created with (after rounding), 0 for the system default.
  size_t stackSize() const { return options_.stackSize; }
  bool isDetached() const { return options_.detached; }
  // The thread's own run loop.
  const std::shared_ptr<RunLoop>& runLoop() const { return runLoop_; }

  // The Thread running the calling code; null on threads not started through Thread (such as
  // the main thread).
  static Thread* current();
  static bool isMainThread();
  // Sleeps the calling thread for `seconds` of real time.
  static void sleepFor(double seconds);

  struct PrivateTag {};
  Thread(PrivateTag, Body body, Options options);
  ~Thread() override;

 private:
  static void* trampoline(void* arg);

  Body body_;
  Options options_;
  std::shared_ptr<RunLoop> runLoop_;
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> executing_{false};
  std::atomic<bool> finished_{false};
  std::mutex mutex_;
  pthread_t handle_{};
  bool started_ = false;
  bool joined_ = false;
};

using ThreadPtr = std::shared_ptr<Thread>;

}  // namespace fnd
