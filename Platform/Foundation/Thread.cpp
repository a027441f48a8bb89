/*
 * Starts a POSIX thread around a callable and keeps the Thread object alive for as long as that
 * callable runs. start() hands a strong reference to trampoline(), which publishes the object to
 * current(), binds the run loop, runs the body once and then sets the finish flag. mutex_ guards
 * the handle and the started and joined marks, while the atomics can be read without it. A
 * joinable thread is reaped once, either by join() or by the destructor.
 */
#include "Foundation/Thread.h"

#include <limits.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "Foundation/RunLoop.h"

namespace fnd {

namespace {

thread_local Thread* tl_thread = nullptr;

// Raises the size to the system minimum, then rounds it up to whole pages: with 4096-byte pages
// 1048577 becomes 1052672. Zero passes through and tells start() to leave the stack attribute
// alone.
size_t roundStackSize(size_t requested) {
  if (requested == 0) return 0;
  long minimum = ::sysconf(_SC_THREAD_STACK_MIN);
  if (minimum <= 0) minimum = PTHREAD_STACK_MIN;
  long page = ::sysconf(_SC_PAGESIZE);
  if (page <= 0) page = 4096;
  size_t size = std::max(requested, static_cast<size_t>(minimum));
  const size_t p = static_cast<size_t>(page);
  return (size + p - 1) / p * p;
}

}  // namespace

Thread::Thread(PrivateTag, Body body, Options options)
    : body_(std::move(body)), options_(std::move(options)), runLoop_(RunLoop::makeForNewThread()) {
  options_.stackSize = roundStackSize(options_.stackSize);
}

Thread::~Thread() {
  // The body holds this object until it returns, so a thread still running cannot get here
  // except from its own last release: then it is detached instead of joined.
  std::lock_guard lock(mutex_);
  // Joining itself would deadlock, hence the handle comparison. When another thread gets here,
  // trampoline() has already dropped its reference, so the join does not wait for the body.
  if (started_ && !options_.detached && !joined_) {
    if (pthread_equal(pthread_self(), handle_)) {
      pthread_detach(handle_);
    } else {
      pthread_join(handle_, nullptr);
    }
  }
}

std::shared_ptr<Thread> Thread::create(Body body, Options options) {
  return std::make_shared<Thread>(PrivateTag{}, std::move(body), std::move(options));
}

std::shared_ptr<Thread> Thread::detach(Body body, std::string name, size_t stackSize) {
  auto thread = create(std::move(body), Options{std::move(name), stackSize, true});
  return thread->start() ? thread : nullptr;
}

bool Thread::start() {
  std::lock_guard lock(mutex_);
  if (started_) return false;
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool ok = options_.stackSize == 0 || pthread_attr_setstacksize(&attr, options_.stackSize) == 0;
  ok = ok && pthread_attr_setdetachstate(&attr, options_.detached ? PTHREAD_CREATE_DETACHED : PTHREAD_CREATE_JOINABLE) == 0;
  if (ok) {
    // A heap-held shared_ptr carries the reference through the void* argument. trampoline() takes
    // it over and frees the holder; if no thread was created, that falls to this function.
    auto* self = new std::shared_ptr<Thread>(sharedAs<Thread>());
    const int rc = pthread_create(&handle_, &attr, &Thread::trampoline, self);
    if (rc != 0) {
      delete self;
      std::fprintf(stderr, "Thread \"%s\": could not start (error %d)\n", options_.name.c_str(), rc);
      ok = false;
    }
  }
  pthread_attr_destroy(&attr);
  started_ = ok;
  return ok;
}

void* Thread::trampoline(void* arg) {
  std::shared_ptr<Thread> self = std::move(*static_cast<std::shared_ptr<Thread>*>(arg));
  delete static_cast<std::shared_ptr<Thread>*>(arg);
  tl_thread = self.get();
  if (!self->options_.name.empty()) {
    // Linux refuses a name longer than 15 bytes plus the terminator instead of shortening it, so
    // it is cut here.
    pthread_setname_np(pthread_self(), self->options_.name.substr(0, 15).c_str());
  }
  self->runLoop_->bindToCallingThread();
  self->executing_.store(true);
  try {
    // Moving the body into a local destroys its captures before finished_ is set, and breaks the
    // cycle when the body captured its own Thread.
    Body body = std::move(self->body_);
    body();
  } catch (...) {
    std::fprintf(stderr, "Thread \"%s\": uncaught exception\n", self->options_.name.c_str());
    std::terminate();
  }
  self->executing_.store(false);
  self->finished_.store(true);
  tl_thread = nullptr;
  return nullptr;
}

bool Thread::join() {
  pthread_t handle;
  {
    // The lock only covers claiming the join; the wait runs without it. A second caller gets false
    // at once, possibly while the body is still running.
    std::lock_guard lock(mutex_);
    if (!started_ || options_.detached || joined_ || pthread_equal(pthread_self(), handle_)) return false;
    joined_ = true;
    handle = handle_;
  }
  return pthread_join(handle, nullptr) == 0;
}

Thread* Thread::current() { return tl_thread; }

// On Linux the main thread's id equals the process id.
bool Thread::isMainThread() { return ::gettid() == ::getpid(); }

void Thread::sleepFor(double seconds) {
  // Written as a negation so that NaN returns here too.
  if (!(seconds > 0)) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace fnd
