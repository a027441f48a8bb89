#pragma once
// The application as the program runs it: the delegate's options as the composition root makes
// them (YrkAppComposition.h: every page registered, every service wired). The program (main.cpp)
// and its end-to-end test build the delegate from these, so the test drives the very window a
// person sees.

#include <functional>
#include <string>

#include "Foundation/UrlHandOff.h"
#include "UIKit/Application.h"
#include "YrkAppDelegate.h"

namespace quillon {

yrk::YrkAppDelegate::Options applicationOptions();

// Takes the URLs the widget of this data folder opens (fnd::UrlHandOff) into `app`'s open-URL
// entry, on the main queue, as the platform hands an application a URL another one opened;
// `taken` (may be empty) hears of each after the entry ran. False when another program of the
// data folder listens already. Stop `listener` before `app` goes away.
bool listenForWidgetUrls(fnd::UrlHandOffListener& listener, ui::Application& app,
                         std::function<void(const std::string& url)> taken = {});

}  // namespace quillon
