/*
 * Composes the delegate's options and passes each URL the listener receives to the application on
 * the main queue.
 */
#include "QuillonApp.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Sandbox.h"
#include "YrkAppComposition.h"

namespace quillon {

yrk::YrkAppDelegate::Options applicationOptions() { return yrk::composeApplication(); }

bool listenForWidgetUrls(fnd::UrlHandOffListener& listener, ui::Application& app,
                         std::function<void(const std::string& url)> taken) {
  return listener.start(fnd::Sandbox::root(), [&app, taken](const std::string& url) {
    fnd::DispatchQueue::mainQueue().async([&app, taken, url] {
      app.handleOpenURL(url, "QuillonWidget");
      if (taken) taken(url);
    });
    // True means only that the URL was queued: the answer goes back without waiting for
    // handleOpenURL, whose result is dropped.
    return true;
  });
}

}  // namespace quillon
