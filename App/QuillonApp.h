#pragma once
// The application as the program runs it: the delegate's options with the shell's own pages and
// prompts in place of the delegate's stand-ins. The program (main.cpp) and its end-to-end test
// build the delegate from these, so the test drives the very window a person sees.

#include "YrkAppDelegate.h"

namespace quillon {

yrk::YrkAppDelegate::Options applicationOptions();

}  // namespace quillon
