#include "YRKAddSmsBuddyViewController.h"

#include "Foundation/Dispatch.h"
#include "Graphics/Context.h"
#include "UIKit/AddressBook.h"
#include "UIKit/Application.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIViewController+SMSMessageFunc.h"
#include "YRKAppContext.h"

namespace yrk {

namespace YRKAddSmsBuddyViewController_detail {

const gfx::Color kBlue = gfx::Color::fromRGB(33, 134, 229);

// The default avatar: a grey head and shoulders on a light disc.
gfx::Image avatar() {
  static const gfx::Image image = [] {
    gfx::Context ctx({36, 36}, 2);
    ctx.setFillColor(gfx::Color::fromRGB(225, 228, 234));
    ctx.fillEllipseInRect({0, 0, 36, 36});
    ctx.setFillColor(gfx::Color::fromRGB(170, 176, 188));
    ctx.fillEllipseInRect({12, 7, 12, 12});
    ctx.beginPath();
    ctx.addEllipseInRect({7, 21, 22, 18});
    ctx.fillPath();
    return ctx.makeImage();
  }();
  return image;
}

gfx::Image plain(gfx::Color color) { return gfx::Image::solidColor(color, {4, 4}, 2); }

}  // namespace YRKAddSmsBuddyViewController_detail

namespace SBV = YRKAddSmsBuddyViewController_detail;

YRKAddSmsBuddyViewController::~YRKAddSmsBuddyViewController() {
  if (tableView_) {
    tableView_->setDataSource(nullptr);
    tableView_->setTableDelegate(nullptr);
  }
}

std::string YRKAddSmsBuddyViewController::invitationText() {
  return "加我好友吧，看我股票池！下载地址：" + YRKConfiguredSetting("InviteDownloadUrl").stringValue() + "【云澄】";
}

fnd::Value YRKAddSmsBuddyViewController::contactRecords() {
  fnd::Value list = fnd::Value::array();
  for (const auto& person : ui::AddressBook::people()) {
    std::string name = person.compositeName;
    if (name.empty()) name = person.lastName.empty() ? person.firstName : person.firstName + " " + person.lastName;
    fnd::Value record = fnd::Value::dictionary({{"name", name}, {"recordID", person.recordID}});
    for (const auto& phone : person.phones) record.set("tel", phone);
    for (const auto& email : person.emails) record.set("email", email);
    list.append(record);
  }
  return list;
}

void YRKAddSmsBuddyViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("添加通讯录好友");
  switch (ui::AddressBook::authorizationStatus()) {
    case ui::AddressBookAuthorization::NotDetermined: {
      std::weak_ptr<YRKAddSmsBuddyViewController> weak = sharedAs<YRKAddSmsBuddyViewController>();
      ui::AddressBook::requestAccess([weak](bool granted) {
        auto page = weak.lock();
        if (!page || !granted) return;
        page->bGranted_ = true;
        page->_fetchContactList();
        // The answer may come after the page was built: the list replaces the explanation.
        if (page->noPowerView_) page->noPowerView_->setHidden(true);
        if (page->tableView_) {
          page->tableView_->setHidden(false);
          page->tableView_->reloadData();
        }
      });
      break;
    }
    case ui::AddressBookAuthorization::Authorized:
      bGranted_ = true;
      _fetchContactList();
      break;
    default:
      break;
  }
}

void YRKAddSmsBuddyViewController::_fetchContactList() { buddyList_ = contactRecords(); }

void YRKAddSmsBuddyViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::white());
  tableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
  auto self = sharedAs<YRKAddSmsBuddyViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  view()->addSubview(tableView_);

  const double w = view()->bounds().width();
  noPowerView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, view()->bounds().height()});
  noPowerView_->setBackgroundColor(gfx::Color::white());
  auto explain = std::make_shared<ui::Label>(gfx::Rect{30, 90, w - 60, 66});
  explain->setText("请在系统设置中允许“云澄”访问您的通讯录，即可邀请通讯录好友");
  explain->setNumberOfLines(0);
  explain->setTextAlignment(gfx::TextAlignment::Center);
  explain->setFont(gfx::Font::systemFont(15));
  explain->setTextColor(gfx::Color::fromRGB(102, 102, 102));
  noPowerView_->addSubview(explain);
  btn_setting_ = std::make_shared<ui::Button>(gfx::Rect{(w - 160) / 2, 180, 160, 40});
  btn_setting_->setTitle("去设置");
  btn_setting_->setTitleColor(gfx::Color::white());
  btn_setting_->setIdentifier("SmsBuddySetting");
  std::weak_ptr<YRKAddSmsBuddyViewController> weak = self;
  btn_setting_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleGotoSetting();
      },
      ui::ControlEvents::TouchUpInside);
  noPowerView_->addSubview(btn_setting_);
  view()->addSubview(noPowerView_);

  if (bGranted_) {
    tableView_->setHidden(false);
    noPowerView_->setHidden(true);
  } else {
    tableView_->setHidden(true);
    noPowerView_->setHidden(false);
    btn_setting_->setBackgroundImage(SBV::plain(gfx::Color::fromRGB(36, 132, 225)));
    btn_setting_->layer()->setCornerRadius(5);
    btn_setting_->setClipsToBounds(true);
  }
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

ui::TableViewCellPtr YRKAddSmsBuddyViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const std::string identifier = std::to_string(ip.section) + "-" + std::to_string(ip.row);
  if (auto cell = table.dequeueReusableCellWithIdentifier(identifier)) return cell;
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, identifier);
  const double screenWidth = ui::Screen::main().bounds().width();
  cell->setClipsToBounds(true);
  cell->setSeparatorInset(gfx::EdgeInsets{0, 20, 0, 0});
  cell->setBackgroundColor(gfx::Color::clear());
  const fnd::Value record = buddyList_.at(size_t(ip.row));
  auto head = std::make_shared<ui::ImageView>(gfx::Rect{20, (kRowHeight - 36) / 2, 36, 36});
  head->setImage(SBV::avatar());
  cell->contentView()->addSubview(head);
  auto name = std::make_shared<ui::Label>(gfx::Rect{head->frame().maxX() + 12, 0, 0, 0});
  name->setTag(kNameTag);
  name->setFont(gfx::Font::systemFont(17));
  name->setTextColor(gfx::Color::black());
  name->setText(record.stringFor("name"));
  name->sizeToFit();
  name->setFrame({head->frame().maxX() + 12, (kRowHeight - name->frame().height()) / 2, name->frame().width(),
                  name->frame().height()});
  cell->contentView()->addSubview(name);
  auto add = std::make_shared<ui::Button>(gfx::Rect{0.8 * screenWidth, (kRowHeight - 25) / 2, 50, 25});
  add->setTitle("添加");
  add->titleLabel()->setFont(gfx::Font::systemFont(17));
  add->setTitleColor(SBV::kBlue);
  add->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
  add->setBackgroundImage(SBV::plain(SBV::kBlue), ui::ControlState::Highlighted);
  add->layer()->setCornerRadius(10);
  add->layer()->setBorderWidth(1);
  add->layer()->setBorderColor(SBV::kBlue);
  add->setClipsToBounds(true);
  add->setIdentifier("SmsBuddyAdd" + std::to_string(ip.row));
  const std::string tel = record.stringFor("tel");
  std::weak_ptr<YRKAddSmsBuddyViewController> weak = sharedAs<YRKAddSmsBuddyViewController>();
  add->addTarget(
      [weak, tel](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) UIViewController_SMSMessageFunc::sendSMS(*page, tel, invitationText());
      },
      ui::ControlEvents::TouchUpInside);
  cell->contentView()->addSubview(add);
  return cell;
}

void YRKAddSmsBuddyViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, false);
}

void YRKAddSmsBuddyViewController::handleGotoSetting() {
  auto& app = ui::Application::sharedApplication();
  const std::string settings = "app-settings:";
  if (app.canOpenURL(settings)) app.openURL(settings);
}

}  // namespace yrk
