#pragma once
// registerOpenFundPages: makes the open fund list open this library's fund pages
// (YRKFundDetailPages::setMaker): YRKMonetaryFundViewController for a money fund,
// YRKOpenFundViewController for any other, each with the tapped fund and the list's funds in
// display order. The application calls it once at start. Main thread.

namespace yrk {

void registerOpenFundPages();

}  // namespace yrk
