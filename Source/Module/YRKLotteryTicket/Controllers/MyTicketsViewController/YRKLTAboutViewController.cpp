/*
 * Lays out the lottery's about page in code and answers for its link table. loadUIData builds the
 * views once and names the page as the table's data source and delegate, so the table calls back
 * here for its cells and taps. The row number ties the two sides together: rowText and
 * didSelectRowAtIndexPath switch on the same 0 to 4, so moving or adding a row means changing
 * both, and kRows as well. Configured texts and numbers are read from the settings at each use,
 * while the welcome guide is kept for the page's life.
 */
#include "YRKLTAboutViewController.h"

#include <cmath>

#include "CMViewController.h"
#include "Foundation/Url.h"
#include "SystemInfoFunc.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "YRKAppContext.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKWelcomeView.h"

namespace yrk {

namespace YRKLTAboutViewController_detail {

constexpr gfx::Color kNoteGrey = gfx::Color::fromRGB(138, 138, 138);

std::string setting(const char* key) { return YRKConfiguredSetting(key).stringValue(); }

// The text is centred within the frame, not the frame within the page, so callers pass x 0 and the
// full page width.
std::shared_ptr<ui::Label> centredLine(const gfx::Rect& frame, const std::string& text, double size) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(kNoteGrey);
  label->setFont(gfx::Font::systemFont(size));
  label->setText(text);
  return label;
}

}  // namespace YRKLTAboutViewController_detail

namespace LTAV = YRKLTAboutViewController_detail;

std::string YRKLTAboutViewController::wapHost() {
  const auto url = fnd::Url::parse(LTAV::setting("LotteryWapUrl"));
  // Both the parsed address and its host may be absent, so each is checked before it is
  // dereferenced; row 2 then reads just "wap:".
  return url && url->host() ? *url->host() : std::string();
}

std::string YRKLTAboutViewController::rowText(int64_t row) {
  switch (row) {
    case 0: return "代购协议";
    case 1: return "新手指引";
    case 2: return "wap:" + wapHost();
    case 3: return "客服热线:" + LTAV::setting("LotteryServiceTelephone");
    case 4: return "合作热线:" + LTAV::setting("LotteryPartnerTelephone");
    default: return {};
  }
}

void YRKLTAboutViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
}

void YRKLTAboutViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  view()->setBackgroundColor(kPaper);
  // The closure holds the page weakly because the page's own navigation item holds the button; a
  // strong pointer would keep the page alive through itself.
  std::weak_ptr<YRKLTAboutViewController> weak = sharedAs<YRKLTAboutViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->doNaviBack();
  }));
  const double width = ui::Screen::main().bounds().width();
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  const gfx::Image logo = images.bundleImageWithName("aboutLogo.png");
  // A missing logo still reserves 80 x 80, since the version line is placed from the logo's foot:
  // 10 + 80 - 30 puts that line at 60.
  const gfx::Size logoSize = logo.isNull() ? gfx::Size{80, 80} : logo.size();
  auto logoView = std::make_shared<ui::ImageView>(gfx::Rect{(width - logoSize.width) / 2, 10, logoSize.width, logoSize.height});
  logoView->setImage(logo);
  view()->addSubview(logoView);
  view()->addSubview(LTAV::centredLine({0, logoView->frame().maxY() - 30, width, 20},
                                       "云澄彩票" + SystemInfoFunc::marketingVersionNumber() + "版", 14));

  // The height is kRows x kRowHeight, 5 x 40 = 200, so the rows fit without scrolling; changing
  // either constant means changing this number too. On a 375-point screen the left edge is (375 -
  // 300) / 2 = 37.5.
  linkTable_ = std::make_shared<ui::TableView>(gfx::Rect{(width - 300) / 2, 150, 300, 200});
  linkTable_->setBounces(false);
  linkTable_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  linkTable_->setBackgroundColor(gfx::Color::clear());
  // The card takes the table's frame and is added before it, so it lies behind and shows through
  // the clear backgrounds of the table and its cells.
  auto card = std::make_shared<ui::ImageView>(linkTable_->frame());
  card->setImage(images.bundleImageWithName("about_border.png"));
  view()->addSubview(card);
  linkTable_->setDataSource(sharedAs<YRKLTAboutViewController>());
  linkTable_->setTableDelegate(sharedAs<YRKLTAboutViewController>());
  view()->addSubview(linkTable_);
  // With the table's foot at 150 + 200 = 350, the notice starts at 370 and the name at 385, which
  // leaves 3 points between the 12-point lines.
  const double foot = linkTable_->frame().maxY();
  view()->addSubview(LTAV::centredLine({0, foot + 20, width, 12}, LTAV::setting("LotteryPublisherNotice"), 10));
  view()->addSubview(LTAV::centredLine({0, foot + 35, width, 12}, LTAV::setting("LotteryPublisherName"), 10));
  guildView_ = YRKWelcomeView::defautlWelcomeView();
}

void YRKLTAboutViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  // The base runs first because it repaints the page; in the other order its colour would win. A
  // page whose view is not loaded yet needs nothing here, as loadUIData sets the paper itself.
  YRKLotteryBaseViewController::vcMsgThemeChange(notification);
  if (isViewLoaded()) view()->setBackgroundColor(kPaper);
}

void YRKLTAboutViewController::doNaviBack() {
  if (auto nav = navigationController()) nav->popViewController(true);
}

ui::TableViewCellPtr YRKLTAboutViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  // Each call makes a new cell instead of reusing one, so the foot line below is added once per
  // cell; with reused cells the lines would pile up.
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "aboutCell");
  cell->setBackgroundColor(gfx::Color::clear());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  cell->textLabel()->setText(rowText(path.row));
  cell->textLabel()->setTextColor(gfx::Color::fromRGB(120, 120, 120));
  cell->textLabel()->setFont(gfx::Font::systemFont(14));
  cell->textLabel()->setBackgroundColor(gfx::Color::clear());
  auto line = std::make_shared<ui::View>(gfx::Rect{0, kRowHeight - 1, table.bounds().width(), 1});
  line->setBackgroundColor(gfx::Color::fromRGB(236, 225, 212));
  cell->contentView()->addSubview(line);
  return cell;
}

void YRKLTAboutViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, false);
  switch (path.row) {
    case 0: {
      auto nav = navigationController();
      if (!nav) return;
      auto browser = CMViewController::create<YRKLTBrowserViewController>();
      browser->setTitle("代购协议");
      nav->pushViewController(browser, true);
      browser->loadUrl(YRKLTGameDescriptionViewController::getFullUrl(kAgreementFile));
      return;
    }
    case 1:
      // The guide can be replaced through setGuildView, with null too, hence the check.
      if (guildView_) guildView_->show();
      return;
    case 2: {
      // The row shows only the host, so the whole address is read from the setting again; with an
      // empty setting the tap does nothing.
      const std::string url = LTAV::setting("LotteryWapUrl");
      if (!url.empty()) YRKProjectContext::sharedInstance().shell()->openURL(url);
      return;
    }
    case 3: CallPhone(LTAV::setting("LotteryServiceTelephone")); return;
    case 4: CallPhone(LTAV::setting("LotteryPartnerTelephone")); return;
    default: return;
  }
}

}  // namespace yrk
