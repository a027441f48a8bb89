#pragma once
// Connects the market pages' marquees (the index marquee and the advert strip) to the pages they
// open: the stock page on its minute chart, the in-app browser, and the mini minute chart of
// the unfolded index strip; and the stock page's adviser notice bar to the browser.

namespace yrk {

void installIndexMarquee();

}  // namespace yrk
