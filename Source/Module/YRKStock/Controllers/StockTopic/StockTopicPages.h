#pragma once
// The stock bar's writing pages by class name ("YRKSubmitTopicViewController" with {"code"},
// "YRKStockTransactionCommentViewController" with {"newsID"}, "YRKExtendContentViewController"
// with {"code", "name", "extendType"}), and their steps of the program's tour (order 415-418):
// the stock page's stock bar with its comment bar's emoji panel open, and a reply to one of its
// posts with the reply bar's quick replies open; the topic page opened by the bar's pen with a
// quick reply chosen; the comment page of the bar's first post; the security's stock bar on a
// page of its own, opened by the bar's four-corner button and scrolled so that its comment bar
// slides away. The comment page has no built road yet: the tour opens it by class name, as a
// page jump does, with what the stock page shows.

#include "YRKTour.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerStockTopicPages(fnd::ClassRegistry& registry);
void registerStockTopicTourSteps(YRKTour& tour);

}  // namespace yrk
