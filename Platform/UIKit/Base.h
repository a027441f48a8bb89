#pragma once
// Common helpers of the view layer (namespace ui).
//
// Views, layers, windows and animations are main-thread objects: they are made, changed, laid
// out and drawn on the process's first thread, the one that runs the main run loop. The only
// exception is View::setNeedsDisplay, which may be called from any thread (it moves itself to
// the main queue). Debug builds check the thread in the operations that change the view tree.

#include <cassert>

namespace ui {

// True on the process's first thread (the main run loop's thread). Cheap: read once per thread.
bool isMainThread();

// Prints a one-line error of the view layer on stderr ("ui: <what>"). Used where a caller
// breaks a rule (a view added into its own subtree, say) and the call is ignored instead.
void reportError(const char* what);

}  // namespace ui

#ifndef NDEBUG
#define UI_ASSERT_MAIN_THREAD() assert(::ui::isMainThread() && "views and layers are main-thread objects")
#else
#define UI_ASSERT_MAIN_THREAD() ((void)0)
#endif
