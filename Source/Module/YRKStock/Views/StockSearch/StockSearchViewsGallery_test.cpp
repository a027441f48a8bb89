// Gallery pages of the stock keypad: each layout on a 375-point screen (the letter layout with
// its zoom tip over "G"). The result rows are shown with the search page (StockSearchGallery).
#include <gtest/gtest.h>

#include <memory>

#include "StockSearchArtwork.h"
#include "UIImage+Util.h"
#include "YRKKeyPadView.h"
#include "customerLabelCell.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockSearchViewsGallery_test {

quillon::gallery::PageBuilder keypad(int32_t type) {
  return quillon::gallery::galleryViewPage([type](const gfx::Rect& bounds) -> ui::ViewPtr {
    auto pad = std::make_shared<YRKKeyPadView>(gfx::Rect{0, bounds.height() - YRKKeyPadView::kHeight, bounds.width(),
                                                         YRKKeyPadView::kHeight});
    pad->setType(type);
    pad->layoutIfNeeded();
    if (type == 1) {
      pad->addSubview(pad->keyTip());
      pad->keyTip()->showKeyPadTipByBtn(pad->keys(1)[14]);
    }
    return pad;
  });
}

QUILLON_GALLERY_PAGE_SIZED(StockKeyPad, CodeKeys, 375, 300, keypad(0));
QUILLON_GALLERY_PAGE_SIZED(StockKeyPad, LetterKeys, 375, 300, keypad(1));
QUILLON_GALLERY_PAGE_SIZED(StockKeyPad, CalculatorKeys, 375, 300, keypad(2));
QUILLON_GALLERY_PAGE_SIZED(StockKeyPad, TradeKeys, 375, 300, keypad(3));

}  // namespace StockSearchViewsGallery_test
}  // namespace yrk
