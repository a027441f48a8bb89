#pragma once
// The pages the stock pop menu (CMPopTypeMenu) opens, made from its requests: the handicap,
// plate link, index contribution, Level-2, F10 (F10IndexViewController / F10ViewController, made
// as new pages), price-volume and price alert setting pages with the code, name, market and
// security type of the request. installStockPopMenuPages gives the menu this maker, and the
// quick-trade jumps (CMPopViewJumpHandle) the page jumps' maker for their trade pages.

#include "CMPopTypeMenu.h"

namespace yrk {

ui::ViewControllerPtr makeStockPopMenuPage(const CMPopTypeMenuPageRequest& request);
void installStockPopMenuPages();

}  // namespace yrk
