#pragma once
// The requests the offline book's account list and overview send alike: whether the trade
// connection is logged in with an account, a trade request with the page's progress display
// shown meanwhile, and the 5 s price refresh of one book's holdings.
//
// Main thread only; replies come on the main queue.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/ViewController.h"

namespace yrk {

class YRKSocketDataRequest;
class YRKTradeDataRequest;

namespace OfflinePageRequests {

// Logged in to trade (status 2) with that account of that broker.
bool loggedInWith(const std::string& account, const std::string& security);

// Sends `request` through `sender` with the page's progress display shown; the display goes on
// completion whatever the outcome. `onReply` gets a successful reply while the page lives;
// failures add nothing.
void sendWithProgress(const std::shared_ptr<ui::ViewController>& page, YRKTradeDataRequest& sender,
                      const fnd::Value& request, std::function<void(const fnd::Value& reply)> onReply);

// The market's quotes (2955, a list of given codes) of the holdings of (account, security): each
// reply goes to the holdings the book then holds (previous close, price), which the book stores
// and recomputes; then `done`. Completion and failure do nothing: the last prices stay.
void refreshPrices(YRKSocketDataRequest& sender, const std::vector<std::string>& codes, const std::string& account,
                   const std::string& security, std::function<void()> done);

}  // namespace OfflinePageRequests

}  // namespace yrk
