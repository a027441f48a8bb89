/*
 * Builds the three about pages and handles their taps. Each page sets its title and data in
 * initExtendedData and its views in loadUIData; the views read that data, so the order matters.
 * The two list pages draw their rows through one shared cell helper and both lead to the text
 * page, which they create with a type number. That number alone decides the text page's title and
 * whether its text is requested or built in. Text is filled in on each appearance, not when the
 * view is made.
 */
#include "YRKAboutViewController.h"

#include <algorithm>

#include "Foundation/ClassRegistry.h"
#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "UIKit/Label.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ImageView.h"
#include "YRKAgreementTexts.h"
#include "YRKAppContext.h"
#include "YRKPageRegistration.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKThemeRows.h"
#include "YRKWelcomeView.h"

namespace yrk {

namespace about_page_detail {

struct Row {
  const char* text;
};
// The position is the row number: cellForRowAtIndexPath and didSelectRowAtIndexPath both go by it,
// so a change of order must be made in all three places. With fewer entries than kRowCount the
// remaining texts would be null pointers.
constexpr Row kRows[YRKAboutViewController::kRowCount] = {
    {"新手指引"}, {"风险提示"}, {"平台用户协议"}, {"客服热线"}, {"合作热线"}};

constexpr char kOwnerLine[] = "云澄映台 版权所有";
constexpr char kYearsLine[] = "Copyright © 2014-2026 All Rights Reserved";

// The label spans the whole width from x 0, so the text alignment does the centring. Its height is
// the font size plus 4, for example 21 for size 17.
std::shared_ptr<ui::Label> centredLabel(const std::string& text, double y, double width, double fontSize,
                                        gfx::Color color) {
  return ui::makeLabel({0, y, width, fontSize + 4}, gfx::Font::systemFont(fontSize), color, text,
                       gfx::TextAlignment::Center);
}

// Makes a new cell on each call. The row count is needed only to tell the theme which row is the
// last: with 5 rows that is row 4.
ui::TableViewCellPtr themedCell(const std::string& text, const ui::IndexPath& ip, int64_t rows, double width) {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "");
  const auto metrics = YRKThemeRows::current();
  cell->textLabel()->setText(text);
  cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  YRKThemeRows::decorate(*cell, metrics, width, ip.row == 0, ip.row == rows - 1, 10);
  YRKThemeRows::addDisclosureIndicator(*cell, metrics, width);
  return cell;
}

}  // namespace about_page_detail

namespace APD = about_page_detail;

// --- YRKAboutViewController

YRKAboutViewController::~YRKAboutViewController() { YRKThemeRows::unbindList(list_); }

void YRKAboutViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("关于");
  // Must run before loadUIData, because the footer takes its link title from these settings.
  settings_ = YRKAboutSettings::fromConfiguration();
}

// Looks the page up by name, so this code needs no header of the gallery. If the name yields no
// view controller, nothing is pushed.
void YRKAboutViewController::openPanelGallery() {
  auto page = std::dynamic_pointer_cast<ui::ViewController>(fnd::ClassRegistry::shared().create(kPanelGalleryPage));
  if (page) YRKAboutServices::shared().pushPage(page);
}

std::string YRKAboutViewController::versionText() {
  return "V" + YRKAppContext::sharedInstance().currentVersionNum();
}

// Prefers the shipped image and draws a replacement only when that cannot be loaded.
gfx::Image YRKAboutViewController::aboutIcon() {
  if (auto shipped = gfx::Image::named("AboutIcon.png"); shipped) return shipped;
  gfx::Context ctx({kIconSide, kIconSide}, 2);
  ctx.setFillColor(gfx::Color::fromRGB(242, 108, 34));
  ctx.addPath(gfx::Path::roundedRect({0, 0, kIconSide, kIconSide}, 13));
  ctx.fillPath();
  ctx.setFillColor(gfx::Color::white().withAlpha(0.25));
  // Four bars of heights 10, 17, 24 and 31 at x 12, 22, 32 and 42. Subtracting the height from 48
  // puts all their lower edges on y 48.
  for (int i = 0; i < 4; ++i) {
    const double h = 10 + 7.0 * i;
    ctx.fillRect({12 + 10.0 * i, 48 - h, 6, h});
  }
  ctx.setStrokeColor(gfx::Color::white());
  ctx.setLineWidth(4);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.setLineJoin(gfx::LineJoin::Round);
  // y grows downwards, so going from 40 to 28, 34 and 15 gives a rise, a small dip and a higher
  // rise.
  ctx.beginPath();
  ctx.moveTo(11, 40);
  ctx.lineTo(23, 28);
  ctx.lineTo(32, 34);
  ctx.lineTo(48, 15);
  ctx.strokePath();
  return ctx.makeImage();
}

// The version label starts at 10 + 60 + 5 = 75 and is 21 high, so it ends at 96, inside the 100 of
// the header.
ui::ViewPtr YRKAboutViewController::makeHeader(double width) const {
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, width, kHeaderH});
  header->setBackgroundColor(gfx::Color::clear());
  auto icon = std::make_shared<ui::ImageView>(gfx::Rect{(width - kIconSide) / 2, 10, kIconSide, kIconSide});
  icon->setImage(aboutIcon());
  header->addSubview(icon);
  auto version = APD::centredLabel(versionText(), 10 + kIconSide + 5, width, 17, gfx::Color::black());
  version->setIdentifier("AboutVersion");
  version->setUserInteractionEnabled(true);
  // The page owns the views and through them the recognizer, so a strong pointer here would keep
  // the page alive for good. It points to const because this method is const.
  std::weak_ptr<const YRKAboutViewController> weak =
      std::static_pointer_cast<const YRKAboutViewController>(shared_from_this());
  ui::addGestureRecognizer(*version, std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& g) {
                             // A long press reports several states as it goes on; acting on Began
                             // alone opens the gallery once per press.
                             if (g.state() != ui::GestureRecognizerState::Began || weak.expired()) return;
                             openPanelGallery();
                           }));
  header->addSubview(version);
  return header;
}

// Stacks downwards from y 10: the two lines are 17 high each and end at 27 and 44, and the link
// starts at 49.
ui::ViewPtr YRKAboutViewController::makeFooter(double width) {
  auto footer = std::make_shared<ui::View>(gfx::Rect{0, 0, width, kFooterH});
  footer->setBackgroundColor(gfx::Color::clear());
  auto first = APD::centredLabel(APD::kOwnerLine, 10, width, 13, kFooterGrey);
  auto second = APD::centredLabel(APD::kYearsLine, first->frame().maxY(), width, 13, kFooterGrey);
  footer->addSubview(first);
  footer->addSubview(second);
  auto link = std::make_shared<ui::Button>();
  link->setTitle(settings_.websiteTitle);
  link->setTitleColor(kLinkOrange);
  link->titleLabel()->setFont(gfx::Font::systemFont(13));
  // Has to follow the title and the font, since both decide the size; the frame below uses the
  // fitted width to centre the button.
  link->sizeToFit();
  link->setFrame({(width - link->frame().width()) / 2, second->frame().maxY() + 5, link->frame().width(),
                  link->frame().height()});
  link->setIdentifier("AboutWebsite");
  // Weak for the same reason as in the header: the button belongs to the page's own view tree.
  std::weak_ptr<YRKAboutViewController> weak = sharedAs<YRKAboutViewController>();
  link->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->OpenWebBroswer();
      },
      ui::ControlEvents::TouchUpInside);
  footer->addSubview(link);
  return footer;
}

// The page must already be owned by a shared_ptr here, because the header, the footer and bindList
// all ask for a shared pointer to it. The list bound here is unbound in the destructor.
void YRKAboutViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  guildView_ = YRKWelcomeView::defautlWelcomeView();
  guildView_->setType(1);

  const gfx::Rect bounds = view()->bounds();
  list_ = std::make_shared<ui::TableView>(bounds, ui::TableViewStyle::Plain);
  list_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  list_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  list_->setBackgroundColor(YRKThemeRows::current().background);
  YRKThemeRows::bindList(*list_, shared_from_this());
  list_->setTableHeaderView(makeHeader(bounds.width()));
  list_->setTableFooterView(makeFooter(bounds.width()));
  view()->addSubview(list_);
}

std::optional<double> YRKAboutViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return YRKThemeRows::current().rowHeight;
}

ui::TableViewCellPtr YRKAboutViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  const double width = view()->bounds().width();
  // Keeps the index inside kRows: a row of -1 would read entry 0 and a row of 9 entry 4.
  const int64_t row = std::clamp<int64_t>(ip.row, 0, kRowCount - 1);
  auto cell = APD::themedCell(APD::kRows[row].text, ip, kRowCount, width);
  if (row == 3 || row == 4) {
    const double h = YRKThemeRows::current().rowHeight;
    // On a page 375 wide the label runs from 93.75 to 333.75, which leaves 41.25 at the right for
    // the disclosure indicator.
    auto number = std::make_shared<ui::Label>(gfx::Rect{width / 4, 0, width * 2 / 3 - 10, h});
    number->setText(row == 3 ? settings_.customerServicePhone : settings_.cooperationPhone);
    number->setFont(gfx::Font::systemFont(14));
    number->setTextColor(gfx::Color::gray());
    number->setTextAlignment(gfx::TextAlignment::Right);
    number->setBackgroundColor(gfx::Color::clear());
    cell->contentView()->addSubview(number);
  }
  return cell;
}

void YRKAboutViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, false);
  auto& services = YRKAboutServices::shared();
  switch (ip.row) {
    case 0:
      // The same welcome view is shown again on each tap; it is null until loadUIData has run.
      if (guildView_) guildView_->show();
      break;
    case 1:
      // Pushes directly, without the services object, and does nothing when the page is in no
      // navigation controller.
      if (auto nav = navigationController())
        nav->pushViewController(CMViewController::create<YRKRiskWarningViewController>(0), true);
      break;
    case 2:
      services.openUrlInWebView(settings_.agreementUrl());
      break;
    case 3:
      services.makeTellPhone(settings_.customerServicePhone);
      break;
    case 4:
      services.makeTellPhone(settings_.cooperationPhone);
      break;
    default:
      break;
  }
}

// The address opened is mobileWebsite, while the button shows websiteTitle; the two are configured
// separately.
void YRKAboutViewController::OpenWebBroswer() {
  YRKAboutServices::shared().openUrlWithNativeBrowser(settings_.mobileWebsite);
}

// --- YRKAboutDetailViewController

YRKAboutDetailViewController::~YRKAboutDetailViewController() { YRKThemeRows::unbindList(list_); }

void YRKAboutDetailViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("关于");
}

void YRKAboutDetailViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  view()->setBackgroundColor(YRKThemeRows::current().background);
  gfx::Rect frame = view()->bounds();
  // Moves the top down by 20 and takes the same 20 off the height, so the bottom edge stays: a
  // height of 667 becomes 647 from y 20. The strip above shows the view's background, as does the
  // clear list.
  frame.origin.y += 20;
  frame.size.height -= 20;
  list_ = std::make_shared<ui::TableView>(frame, ui::TableViewStyle::Plain);
  list_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  list_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  list_->setBackgroundColor(gfx::Color::clear());
  YRKThemeRows::bindList(*list_, shared_from_this());
  view()->addSubview(list_);
}

std::optional<double> YRKAboutDetailViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return YRKThemeRows::current().rowHeight;
}

ui::TableViewCellPtr YRKAboutDetailViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // Row 0 is type 1, because type 0 is the fetched risk warning and is not listed here. The 4 must
  // agree with numberOfRowsInSection, or the wrong row is decorated as the last.
  return APD::themedCell(YRKAgreementTexts::titleForType(int32_t(ip.row) + 1), ip, 4, view()->bounds().width());
}

void YRKAboutDetailViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  if (auto nav = navigationController())
    nav->pushViewController(CMViewController::create<YRKRiskWarningViewController>(int32_t(ip.row) + 1), true);
}

// --- YRKRiskWarningViewController

void YRKRiskWarningViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  // A type without a title leaves the page's title untouched.
  if (auto title = YRKAgreementTexts::titleForType(riskType_); !title.empty()) setTitle(title);
}

// Creates the text view empty; viewWillAppear fills it.
void YRKRiskWarningViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  textV_ = std::make_shared<ui::TextView>(view()->bounds());
  textV_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  textV_->setTextColor(gfx::Color::black());
  textV_->setFont(gfx::Font::systemFont(18));
  textV_->setEditable(false);
  textV_->setBackgroundColor(YRKThemeRows::current().background);
  view()->addSubview(textV_);
}

void YRKRiskWarningViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  if (riskType_ == 0) {
    // The answer can come after the page has gone, so the callback holds it weakly and then does
    // nothing. While a new answer is awaited, the text from the last one stays.
    std::weak_ptr<YRKRiskWarningViewController> weak = sharedAs<YRKRiskWarningViewController>();
    YRKAboutServices::shared().requestRiskWarningText([weak](const std::string& text) {
      if (auto page = weak.lock(); page && page->textV_) page->textV_->setText(text);
    });
    // Without this return the built-in text of type 0, which is empty, would wipe out a text that
    // the request had delivered at once.
    return;
  }
  setBuiltInText(riskType_);
}

// Has no effect before loadUIData has made the text view. A type outside 1 to 4 clears the text.
void YRKRiskWarningViewController::setBuiltInText(int32_t type) {
  if (textV_) textV_->setText(YRKAgreementTexts::builtInText(type));
}

// These four change only the text shown, not riskType_ or the title, so the next appearance loads
// the text of the page's own type again.
void YRKRiskWarningViewController::setText1() { setBuiltInText(1); }
void YRKRiskWarningViewController::setText2() { setBuiltInText(2); }
void YRKRiskWarningViewController::setText3() { setBuiltInText(3); }
void YRKRiskWarningViewController::setText4() { setBuiltInText(4); }

// Names the stock base page as the superclass of each. A text page made without a type has type 0,
// the risk warning.
void registerAboutClasses(fnd::ClassRegistry& registry) {
  registerPageClass<YRKAboutViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKAboutDetailViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKRiskWarningViewController, YRKStockBaseViewController>(registry);
}

}  // namespace yrk
