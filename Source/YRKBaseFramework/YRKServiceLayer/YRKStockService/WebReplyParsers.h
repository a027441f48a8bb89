#pragma once
// WebReplyParsers: the registration of the web JSON reply parsers (advertising, news, stock
// page and lists, live rooms, trade activities) and of the item models they fill, plus the
// date texts some of them stamp their results with.
//
// registerWebReplyParserClasses registers every parser (requesters create a parser by its class
// name) and every model (keyed archives re-create them by name). Safe to call more than once
// and from any thread.

#include "Foundation/ClassRegistry.h"

#include <string>

namespace yrk {

void registerWebReplyParserClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

namespace WebReplyParsers {

// Today's date, "yyyy-MM-dd", in the device's calendar and time zone (news display times).
std::string todayText();
// Today's date, "yyyy-MM-dd", in UTC+8 whatever the device's zone (the date helpers'
// todayString: the current time moved forward by 8 hours and written in UTC).
std::string todayString();

}  // namespace WebReplyParsers

}  // namespace yrk
