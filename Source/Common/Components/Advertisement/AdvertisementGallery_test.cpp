// Gallery page of the advertisement view's kinds in both themes: a picture carousel with its
// dots, a captioned picture, a text strip, a stock strip and a personal card.
#include <gtest/gtest.h>

#include "AdvertisementView.h"
#include "YRKThemeStyleBase.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/PageGallery.h"
#include "UIKit/Label.h"

namespace yrk {
namespace AdvertisementGallery_test {

using Ads = test::ScopedAdvertisements;

// Makes the 20-point-high title drawn above each sample, inset by 12 on both sides: a width of 320
// leaves 296 for the text.
std::shared_ptr<ui::View> captioned(const std::string& title, double y, double width) {
  auto label = std::make_shared<ui::Label>(gfx::Rect{12, y, width - 24, 20});
  label->setText(title);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextColor(quillon::gallery::themeColor(12));
  label->setBackgroundColor(gfx::Color::clear());
  return label;
}

// The slots are put in place before the page is built, because each configuration reads its slot
// as soon as it is created. `ads` stays in scope until showPage has returned.
TEST(Gallery_Advertisement, Kinds) {
  Ads ads;
  ads.user = AdvertisementFactory::UserCard{"澄光用户", 3, 1288};
  ads.putSlot(Ads::pictureSlot(116, 3), {Ads::banner(0), Ads::banner(1), Ads::banner(2)});
  // The captioned kind draws its strip only for an advertisement with a link, so this sample needs
  // one.
  auto withLink = Ads::advertisement("港股通开户，新客专享", "https://127.0.0.1/open", "", {"http://127.0.0.1/ad/105.png"});
  ads.putSlot(Ads::slot(105, "1", {withLink}), {Ads::banner(3, {375, 150})});
  ads.putSlot(Ads::textSlot(120, {"新股申购提醒：今日可申购 2 只新股"}));
  auto stock = std::make_shared<ADDataStockItem2988>();
  stock->setStock("SH600000 浦发银行");
  ads.putSlot(Ads::slot(123, "4", {stock}));
  ads.putSlot(Ads::slot(108, "3", {Ads::advertisement("x")}));

  quillon::gallery::showPage(__FILE__, "Advertisement", "Kinds", quillon::gallery::kDefaultPageSize,
                             quillon::gallery::galleryViewPage([](const gfx::Rect& bounds) {
                               auto root = std::make_shared<ui::View>(bounds);
                               const double w = bounds.width();
                               struct Place {
                                 int64_t code;
                                 const char* title;
                                 double height;
                                 bool captions;
                               };
                               const Place places[] = {{116, "图片", 120, false},
                                                       {105, "图片与说明", 150, true},
                                                       {120, "文字", 40, false},
                                                       {123, "股票", 44, false},
                                                       {108, "个人", 90, false}};
                               // Running top edge. The first title sits at 8 and its view at 30;
                               // with a height of 120 and a gap of 10 the next title starts at
                               // 160. The last view ends at 602.
                               double y = 8;
                               for (const auto& p : places) {
                                 root->addSubview(captioned(p.title, y, w));
                                 y += 22;
                                 // No factory is passed, so the configuration reads the shared
                                 // one.
                                 auto config = AdvertisementConfig::initWithPcode(uint64_t(p.code));
                                 // Set before the view receives the configuration, since this flag
                                 // decides between the plain and the captioned picture when the
                                 // slot is drawn.
                                 config->setIsNeedSummary(p.captions);
                                 auto view = AdvertisementView::viewWithFrame({0, y, w, p.height}, config);
                                 // Gives the caption a theme colour to use when the advertisement
                                 // brings none of its own.
                                 if (p.captions) view->setThemeColorId(12);
                                 // The stock and personal kinds write in white, which needs a dark
                                 // ground to be readable.
                                 if (p.code == 123 || p.code == 108)
                                   view->setBackgroundColor(gfx::Color::fromRGB(192, 54, 17));
                                 root->addSubview(view);
                                 y += p.height + 10;
                               }
                               return root;
                             }));
}

}  // namespace AdvertisementGallery_test
}  // namespace yrk
