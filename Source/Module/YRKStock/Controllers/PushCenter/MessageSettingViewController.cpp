#include "MessageSettingViewController.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "PushCenterArtwork.h"
#include "PushCenterRequests.h"
#include "PushCenterServices.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "YRKAppContext.h"
#include "YRKLoginCallbackPage.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKThemeRows.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace MessageSettingViewController_detail {

constexpr const char* kSection = "推送设置";
struct RowSpec {
  const char* name;
  const char* icon;
};
constexpr RowSpec kRows[] = {
    {"股价预警", "priceicon.png"}, {"自选股消息", "stockicon.png"}, {"公共消息", "commonicon.png"}, {"彩票消息", "lotteryicon.png"}};
constexpr int64_t kLotteryRow = 3;

gfx::Color themeColor(bool background) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  if (!theme) return background ? gfx::Color::fromRGB(240, 240, 245) : gfx::Color::white();
  return background ? theme->colorForBackgroundView() : theme->colorForTableViewCell();
}

}  // namespace MessageSettingViewController_detail

namespace MSV = MessageSettingViewController_detail;

MessageSettingViewController::~MessageSettingViewController() {
  if (socketRequest_) socketRequest_->clearAllRequest();
  if (settingtable_) {
    settingtable_->setDataSource(nullptr);
    settingtable_->setTableDelegate(nullptr);
  }
}

std::string MessageSettingViewController::composePushSettingName(const std::string& name) { return name + "推送"; }

void MessageSettingViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("推送设置");
  socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
}

void MessageSettingViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  view()->setBackgroundColor(MSV::themeColor(true));
  titleArray_ = {MSV::kSection};
  auto& names = dataArray_[MSV::kSection];
  names.clear();
  for (const auto& row : MSV::kRows) names.push_back(composePushSettingName(row.name));
  loadJsonData();
  const gfx::Rect b = view()->bounds();
  settingtable_ = std::make_shared<ui::TableView>(gfx::Rect{0, 20, b.width(), b.height()}, ui::TableViewStyle::Plain);
  settingtable_->setBackgroundColor(gfx::Color::clear());
  settingtable_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto self = sharedAs<MessageSettingViewController>();
  settingtable_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  settingtable_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  view()->addSubview(settingtable_);
}

void MessageSettingViewController::loadJsonData() {
  const std::vector<int64_t> settings = YRKAppContext::sharedInstance().pushSetting();
  for (int64_t type = 0; type <= 3; ++type)
    swithStatusArray_[type] = std::find(settings.begin(), settings.end(), type) != settings.end();
}

void MessageSettingViewController::saveJsonData() {
  std::vector<int64_t> on;
  for (const auto& [type, state] : swithStatusArray_)
    if (state) on.push_back(type);
  YRKAppContext::sharedInstance().setPushSetting(on);
}

int64_t MessageSettingViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || size_t(section) >= titleArray_.size()) return 0;
  return int64_t(dataArray_[titleArray_[size_t(section)]].size());
}

std::shared_ptr<ui::Switch> MessageSettingViewController::switchAt(int64_t type) const {
  auto it = switches_.find(type);
  return it == switches_.end() ? nullptr : it->second.lock();
}

ui::TableViewCellPtr MessageSettingViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "CellDefault");
  const auto& names = dataArray_[titleArray_[size_t(ip.section)]];
  if (ip.row < 0 || size_t(ip.row) >= names.size()) return cell;
  const double w = view()->bounds().width();
  cell->imageView()->setImage(PushCenterArtwork::image(MSV::kRows[ip.row].icon));
  cell->setBackgroundColor(MSV::themeColor(false));
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->textLabel()->setText(names[size_t(ip.row)]);
  if (ip.row < MSV::kLotteryRow) {
    auto line = std::make_shared<ui::View>(gfx::Rect{72, 44, w, 1});
    line->setBackgroundColor(gfx::Color::black().withAlpha(0.1));
    cell->contentView()->addSubview(line);
    auto toggle = std::make_shared<ui::Switch>(gfx::Rect{w - 65, 7, 80, 44});
    toggle->setTag(ip.row);
    toggle->setOn(swithStatusArray_[ip.row]);
    toggle->setIdentifier("PushSettingSwitch" + std::to_string(ip.row));
    std::weak_ptr<MessageSettingViewController> weak = sharedAs<MessageSettingViewController>();
    toggle->addTarget(
        [weak](ui::Control& control, const ui::Event*) {
          auto page = weak.lock();
          auto* sender = dynamic_cast<ui::Switch*>(&control);
          if (page && sender) page->switchAction(*sender);
        },
        ui::ControlEvents::ValueChanged);
    cell->contentView()->addSubview(toggle);
    switches_[ip.row] = toggle;
  } else {
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    // The platform's cells draw no accessory.
    YRKThemeRows::addDisclosureIndicator(*cell, YRKThemeRows::current(), w);
  }
  return cell;
}

void MessageSettingViewController::switchAction(ui::Switch& sender) {
  const int64_t type = sender.tag();
  const bool on = sender.isOn();
  swithStatusArray_[type] = on;
  saveJsonData();
  requestRegistPushMessage(type, on);
}

void MessageSettingViewController::requestRegistPushMessage(int64_t type, bool on) {
  std::weak_ptr<MessageSettingViewController> weak = sharedAs<MessageSettingViewController>();
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      PushCenterRequests::registration({type}, on), true, [](const fnd::Value&) {},
      [weak, type, on](const fnd::Value& reply) {
        if (auto page = weak.lock()) page->takeRegistrationAnswer(type, on, reply, false);
      },
      [weak, type, on](const fnd::Value& error) {
        if (auto page = weak.lock()) page->takeRegistrationAnswer(type, on, error, true);
      });
}

void MessageSettingViewController::takeRegistrationAnswer(int64_t type, bool on, const fnd::Value& reply, bool failed) {
  ++answersTaken_;
  std::string message = kRefusedText;
  if (!failed) {
    auto object = reply.object();
    if (object && object->className() == "MRDCommonInterface3001Subtype500") {
      auto answer = reply.objectAs<MRDCommonInterface3001Subtype500>();
      if (answer->result() == 0) {
        CMLOG(CMLogLevelInfo, "----3001 500 success");
        return;
      }
      if (!answer->errorMsg().empty()) message = answer->errorMsg();
      CMLOG(CMLogLevelInfo, "----3001 500 success, refused: %@", answer->errorCode());
    } else {
      CMLOG(CMLogLevelInfo, "----3001 500 success- fail class:%@", object ? std::string(object->className()) : std::string("nil"));
    }
  } else {
    CMLOG(CMLogLevelInfo, "----3001 500 fail");
  }
  // The service did not take the change: the switch and the setting go back.
  swithStatusArray_[type] = !on;
  saveJsonData();
  if (auto toggle = switchAt(type)) toggle->setOn(!on, true);
  ui::ToastCenter::shared().show(message);
}

void MessageSettingViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const auto& names = dataArray_[titleArray_[size_t(ip.section)]];
  if (ip.row >= 0 && size_t(ip.row) < names.size() && names[size_t(ip.row)] == composePushSettingName("彩票消息"))
    openLotteryPush();
  table.deselectRowAtIndexPath(ip, false);
}

void MessageSettingViewController::openLotteryPush() {
  // The lottery module's page, by name: the lottery is above the message pages.
  auto lottery = YRKPageJumpServices::shared().makePage("YRKLTPushViewController");
  if (!lottery) return;
  std::weak_ptr<MessageSettingViewController> weak = sharedAs<MessageSettingViewController>();
  if (DLUserManagement::sharedDLUserManagement().isLogin()) {
    PushCenterServices::shared().bindLotteryAccount(lottery, [weak, lottery] {
      auto page = weak.lock();
      if (page && page->navigationController()) page->navigationController()->pushViewController(lottery, true);
    });
    return;
  }
  auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
  if (!login || !navigationController()) return;
  YRKBindLoginCallbacks(login, [lottery](const ui::ViewControllerPtr& loginPage) {
    std::weak_ptr<ui::ViewController> weakLogin = loginPage;
    PushCenterServices::shared().bindLotteryAccount(lottery, [weakLogin] {
      auto page = weakLogin.lock();
      if (page && page->navigationController()) page->navigationController()->popViewController(true);
    });
  });
  navigationController()->pushViewController(login, true);
}

}  // namespace yrk
