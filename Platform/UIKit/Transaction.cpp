/*
 * Keeps a stack of open transactions whose settings apply to code run while they are open. begin
 * pushes a frame and commit pops it; a setter called with no frame open pushes an implicit one,
 * which commitImplicit closes later from the main run loop. Getters search from the innermost
 * frame outwards and never open one.
 */
#include "UIKit/Transaction.h"

#include "Foundation/RunLoop.h"
#include "UIKit/Base.h"

namespace ui {
namespace {

// An empty optional means "not set here", so the search goes on to the enclosing frame.
struct Frame {
  bool implicit = false;
  std::optional<bool> disableActions;
  std::optional<double> duration;
  // The outer optional tells whether this frame sets a timing function; the inner one may be
  // empty, which sets "none" and hides an outer frame's function.
  std::optional<std::optional<TimingFunction>> timing;
  std::shared_ptr<detail::CompletionGroup> completion;
};

std::vector<Frame>& frames() {
  static std::vector<Frame> s;
  return s;
}

void close(Frame& f) {
  if (f.completion) f.completion->seal();
}

void commitImplicit() {
  auto& s = frames();
  // The implicit frame can only be at the bottom, because top() adds it to an empty stack alone.
  if (s.empty() || !s.front().implicit) return;
  if (s.size() > 1) reportError("a transaction was begun and not committed; closing it at the end of the turn");
  while (!s.empty()) {
    Frame f = std::move(s.back());
    // Popped before closing, so anything that sealing runs no longer finds this frame on the
    // stack.
    s.pop_back();
    close(f);
  }
}

// The innermost open transaction, opening the implicit one when none is open.
Frame& top() {
  UI_ASSERT_MAIN_THREAD();
  auto& s = frames();
  if (s.empty()) {
    Frame f;
    f.implicit = true;
    s.push_back(std::move(f));
    // Scheduled once per implicit frame, as later calls find the stack filled. The returned
    // reference is good only until the next push or pop.
    fnd::RunLoop::main().perform(commitImplicit);
  }
  return s.back();
}

// Tests whether a value is set, not what it is: an inner duration of 0 beats an outer 1.0, and an
// inner false beats an outer true.
template <class T, class Get>
T lookup(Get get, T fallback) {
  auto& s = frames();
  for (auto it = s.rbegin(); it != s.rend(); ++it)
    if (auto v = get(*it)) return *v;
  return fallback;
}

}  // namespace

void Transaction::begin() {
  UI_ASSERT_MAIN_THREAD();
  frames().push_back(Frame{});
}

void Transaction::commit() {
  UI_ASSERT_MAIN_THREAD();
  auto& s = frames();
  // An implicit frame is not the caller's to commit; it stays for commitImplicit.
  if (s.empty() || s.back().implicit) {
    reportError("Transaction::commit without a matching begin; ignored");
    return;
  }
  Frame f = std::move(s.back());
  s.pop_back();
  close(f);
}

// Counts the implicit frame too.
size_t Transaction::depth() { return frames().size(); }

bool Transaction::disableActions() {
  return lookup<bool>([](const Frame& f) { return f.disableActions; }, false);
}

void Transaction::setDisableActions(bool disable) { top().disableActions = disable; }

double Transaction::animationDuration() {
  return lookup<double>([](const Frame& f) { return f.duration; }, Animation::kDefaultDuration);
}

void Transaction::setAnimationDuration(double seconds) { top().duration = seconds; }

std::optional<TimingFunction> Transaction::animationTimingFunction() {
  return lookup<std::optional<TimingFunction>>([](const Frame& f) { return f.timing; }, std::nullopt);
}

void Transaction::setAnimationTimingFunction(std::optional<TimingFunction> f) { top().timing = f; }

void Transaction::setCompletionBlock(std::function<void()> block) {
  Frame& f = top();
  if (!block) {
    f.completion.reset();
    return;
  }
  // The group exists only from here on, so openCompletionGroups cannot hand it out before the
  // block is set.
  f.completion = std::make_shared<detail::CompletionGroup>();
  f.completion->done = [block = std::move(block)](bool) { block(); };
}

// Lists the groups of all open frames, outermost first, so work started in a nested transaction
// can also count towards the blocks of the enclosing ones.
std::vector<std::shared_ptr<detail::CompletionGroup>> Transaction::openCompletionGroups() {
  std::vector<std::shared_ptr<detail::CompletionGroup>> out;
  for (auto& f : frames())
    if (f.completion) out.push_back(f.completion);
  return out;
}

}  // namespace ui
