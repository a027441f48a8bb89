#pragma once
// The process's crash handling behind CMLogManagement::installUncaughtExceptionHandler: a
// std::terminate handler and handlers for the fatal signals. Used only by CMLogManagement.

#include <cstddef>
#include <string>

#include "CMLogManagement.h"

namespace yrk::crashlog {

// Installs the handlers (once per process), makes `target` the manager that records crashes and
// prepares the record a fatal signal writes.
void install(CMLogManagement* target);
// `target` records no more crashes (it is going away).
void forget(const CMLogManagement* target);
// The manager that records crashes, or null.
CMLogManagement* target();
// Prepares again the record a fatal signal writes, when `manager` is the recording manager.
void refreshRecord(CMLogManagement& manager);

// Replaced records that could not be freed yet (a signal handler may have been reading them);
// they stay until the process ends.
size_t keptRecordCount();

// The exception being handled by std::terminate (or a note that there is none), with the call
// stack of the calling thread.
CMLogException describeCurrentException();

}  // namespace yrk::crashlog
