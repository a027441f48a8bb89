#pragma once
// The composition of the application: the one place that names the pages and services of every
// module and puts them together.
//   - registerApplicationPages: every page class the tabs, the menus and the page jumps create by
//     name (the built pages under their names, then the stand-ins of pages still to come wherever
//     no real page took the name), with the root tab bar's and the left menu's own classes;
//   - installApplicationServices: the services the shell's navigation and the pages reach through
//     small interfaces (menu jumps, page jumps, browser commands, web pages, the market tab's
//     views, the marquees, the lottery redirects), each installed with the module that does it;
//   - composeApplication: both, then the delegate's options (its features, its URL handler, the
//     self-stock cache and the lists and the watch that read it, the start prompts).
// The program and its end-to-end tests build the delegate from composeApplication(). Main thread.

#include "Foundation/ClassRegistry.h"
#include "YrkAppDelegate.h"

namespace yrk {

void registerApplicationPages(fnd::ClassRegistry& registry);
void installApplicationServices();
YrkAppDelegate::Options composeApplication();

}  // namespace yrk
