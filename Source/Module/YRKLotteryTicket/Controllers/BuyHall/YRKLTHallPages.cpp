/*
 * Builds the simple lottery tab pages and enters them, with the buy hall, its row cell and the
 * lucky numbers page, in a class registry from which pages are created by name. A placeholder gets
 * its texts at construction, sets its title in initExtendedData and draws both in loadUIData, so
 * the steps must run in that order. Separately, one function connects the hall's promotion query
 * to the account module and reduces the reply to the hall's own answer type.
 */
#include "YRKLTHallPages.h"

#include "MRDCommonInterface3007Subtype101.h"
#include "YRKAccountDataModule.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTLuckyNUmberVC.h"
#include "YRKPlaceholderPage.h"

namespace yrk {

YRKLTTabPlaceholderPage::YRKLTTabPlaceholderPage(std::string pageName, std::string title, std::string line)
    : pageName_(std::move(pageName)), pageTitle_(std::move(title)), line_(std::move(line)) {}

void YRKLTTabPlaceholderPage::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setShowTabBar(true);
  setTitle(pageTitle_);
}

void YRKLTTabPlaceholderPage::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  auto look = YRKPlaceholderPage::makeLook(area, title(), line_, area.height() * 0.32);
  look->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(look);
}

namespace YRKLTHallPages_detail {

// The factory keeps the bare pointers, not copies of the text, so name, title and line must
// outlive the registry entry; string literals do.
void addPlaceholder(fnd::ClassRegistry& registry, const char* name, const char* title, const char* line) {
  if (registry.contains(name)) return;
  fnd::ClassInfo info;
  info.name = name;
  info.superclass = std::string(YRKLotteryBaseViewController::staticClassName());
  info.factory = [name, title, line] {
    return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKLTTabPlaceholderPage>(name, title, line));
  };
  registry.add(std::move(info));
}

}  // namespace YRKLTHallPages_detail

void registerLotteryHallPageClasses(fnd::ClassRegistry& registry) {
  namespace d = YRKLTHallPages_detail;
  // The row by class, so that lookups by kind ("TableViewCell") find it.
  if (!registry.contains(BuyHallTableViewCell::staticClassName())) registry.add<BuyHallTableViewCell, ui::TableViewCell>();
  using Base = YRKLotteryBaseViewController;
  constexpr auto keep = Base::Registration::KeepExisting;
  Base::registerPageClass<YRKLotteryBaseViewController, CMViewController>(registry, keep);
  Base::registerPageClass<YRKLTBuyHallViewController, YRKLotteryBaseViewController>(registry, keep);
  Base::registerPageClass<YRKLTTabPlaceholderPage, YRKLotteryBaseViewController>(registry, keep);
  // The lucky numbers, which the hall's row opens by name through the redirects.
  Base::registerPageClass<YRKLTLuckyNUmberVC, YRKLotteryBaseViewController>(registry, keep);
  // One page class can serve several names, since the factory carries the texts.
  d::addPlaceholder(registry, "YRKLTMyLotteryViewController", "我的彩票", "账户余额与投注记录将在此显示");
}

// The query is set on the class, so it serves every hall instance, and a later setPromotionQuery
// replaces it.
void installLotteryHallPromotionQuery() {
  YRKLTBuyHallViewController::setPromotionQuery([](std::function<void(const YRKLTBuyHallViewController::PromotionAnswer&)> done) {
    YRKAccountDataModule::sharedInstance().doGetRecentlyPromotionWithCompetition(
        [done](const fnd::Value& reply, const DLErrorPtr& error) {
          YRKLTBuyHallViewController::PromotionAnswer answer;
          auto promotion = reply.objectAs<MRDCommonInterface3007Subtype101>();
          // A reply of another class counts as an error even when error is null; status and result
          // then keep their defaults.
          answer.error = error || !promotion;
          if (promotion) {
            answer.status = promotion->status();
            answer.result = promotion->result();
          }
          done(answer);
        });
  });
}

}  // namespace yrk
