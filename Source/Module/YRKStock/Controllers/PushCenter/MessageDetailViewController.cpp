#include "MessageDetailViewController.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>

#include "CMLogMessage.h"
#include "Foundation/DateFormatter.h"
#include "Graphics/TextLayout.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "MessageFiles.h"
#include "MessageSettingViewController.h"
#include "PushCenterArtwork.h"
#include "PushCenterRequests.h"
#include "PushCenterServices.h"
#include "SubTypePulicInfoDataItem.h"
#include "SystemInfoFunc.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIImage+Util.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "YRKNoticeManager.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace MessageDetailViewController_detail {

std::atomic<int32_t>& classType() {
  static std::atomic<int32_t> type{0};
  return type;
}

struct Entry {
  const char* title;
  int32_t type;
  const char* pageTitle;
  int64_t operation;
};
constexpr Entry kEntries[] = {{"全部消息", -1, "消息中心", 0},
                              {"公共消息", 2, "公共消息", 1339},
                              {"自选股消息", 1, "自选股消息", 1337},
                              {"彩票消息", 3, "彩票消息", 1340},
                              {"股价预警", 0, "股价预警", 1338}};
constexpr int kEntryCount = 5;

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

// A plain 137 x 44 picture of one colour (the pop-up buttons' backgrounds).
gfx::Image plain(const char* color) {
  gfx::Context ctx({MessageDetailViewController::kPopWidth, MessageDetailViewController::kPopRowHeight}, 2);
  ctx.setFillColor(hex(color));
  ctx.fillRect({0, 0, MessageDetailViewController::kPopWidth, MessageDetailViewController::kPopRowHeight});
  return ctx.makeImage();
}

struct TypeLook {
  const char* name;
  const char* icon;
};
// The type name and icon of a bubble; none for other types.
const TypeLook* lookOf(int32_t type) {
  static constexpr TypeLook kLooks[] = {{"股价预警", "priceicon.png"},
                                        {"自选股消息", "stockicon.png"},
                                        {"公共消息", "commonicon.png"},
                                        {"彩票消息", "lotteryicon.png"}};
  return type >= 0 && type <= 3 ? &kLooks[type] : nullptr;
}

// The price-alert gear of the last entry: the older phones' artwork needs the larger frame.
gfx::Rect gearFrame() {
  const std::string device = SystemInfoFunc::deviceName();
  for (const char* older : {"iPhone7,1", "iPhone7,2", "iPhone8,1", "iPhone8,2"})
    if (device == older) return {99, 7, 30, 30};
  return {101, 10, 24, 24};
}

gfx::Color backgroundColor() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorForBackgroundView() : gfx::Color::fromRGB(240, 240, 245);
}

}  // namespace MessageDetailViewController_detail

namespace MDV = MessageDetailViewController_detail;

// ---------------------------------------------------------------- class-wide type and mapping

void MessageDetailViewController::setMsgType(int32_t type) { MDV::classType().store(type); }
int32_t MessageDetailViewController::msgType() { return MDV::classType().load(); }

int32_t MessageDetailViewController::typeForIndex(int32_t index) {
  return index >= 0 && index < MDV::kEntryCount ? MDV::kEntries[index].type : msgType();
}

int32_t MessageDetailViewController::indexForType(int32_t type, bool& known) {
  known = true;
  if (type < 0) return 0;
  for (int i = 1; i < MDV::kEntryCount; ++i)
    if (MDV::kEntries[i].type == type) return i;
  known = false;
  return 0;
}

std::string MessageDetailViewController::titleForIndex(int32_t index) {
  return index >= 0 && index < MDV::kEntryCount ? MDV::kEntries[index].pageTitle : MDV::kEntries[0].pageTitle;
}

int64_t MessageDetailViewController::operationForIndex(int32_t index) {
  return index >= 0 && index < MDV::kEntryCount ? MDV::kEntries[index].operation : 0;
}

std::string MessageDetailViewController::fetchYYMMDD(const std::string& text) {
  if (text.empty()) return {};
  return text.substr(0, text.find(' '));
}

std::string MessageDetailViewController::fetchHHMM(const std::string& text) {
  const size_t space = text.find(' ');
  if (space == std::string::npos || text.find(' ', space + 1) != std::string::npos) return {};
  return text.substr(space + 1);
}

// ---------------------------------------------------------------- life

MessageDetailViewController::~MessageDetailViewController() {
  if (socketRequest_) socketRequest_->clearAllRequest();
  if (chattable_) {
    chattable_->setDataSource(nullptr);
    chattable_->setTableDelegate(nullptr);
  }
  if (auto pop = popView_.lock()) pop->setDelegate(nullptr);
}

void MessageDetailViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["msgType"].isNumber()) setMsgType(static_cast<int32_t>(arguments.intFor("msgType")));
}

void MessageDetailViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  selectedIndex_ = 0;
  socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
}

void MessageDetailViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  view()->setBackgroundColor(MDV::backgroundColor());

  auto setting = std::make_shared<ui::Button>(gfx::Rect{});
  setting->setImage(PushCenterArtwork::image("xiaoxiguanli@2x.png"));
  setting->sizeToFit();
  setting->setIdentifier("MessageListSetting");
  std::weak_ptr<MessageDetailViewController> weak = sharedAs<MessageDetailViewController>();
  setting->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->SettingNavigationView();
      },
      ui::ControlEvents::TouchUpInside);
  YRKStockBaseViewController_CustomNavigationItem::_addRightBtnItem(*this, setting);

  dataArray_.clear();
  typeDataArray_.clear();
  loadTypeJsonData();
  loadJsonData();

  const double w = view()->bounds().width();
  const gfx::Image empty = PushCenterArtwork::image("nomessage.png");
  const gfx::Size is = empty.size();
  avatarImageView_ = std::make_shared<ui::ImageView>(
      gfx::Rect{w / 8, 10, 3 * w / 4, is.width > 0 ? 3 * w / 4 * is.height / is.width : 0});
  avatarImageView_->setImage(empty);
  view()->addSubview(avatarImageView_);

  sphBubbledata_.clear();
  chattable_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, w, view()->bounds().height() - 68}, ui::TableViewStyle::Plain);
  chattable_->setBackgroundColor(gfx::Color::clear());
  chattable_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto self = sharedAs<MessageDetailViewController>();
  chattable_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  chattable_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  SetupDummyMessages();
  view()->addSubview(chattable_);

  bool known = true;
  const int32_t type = msgType();
  const int32_t index = indexForType(type, known);
  selectedIndex_ = index;
  if (known && type < 0) setMsgType(-1);
  setTitle();
  requestData();
}

// ---------------------------------------------------------------- files

void MessageDetailViewController::loadJsonData() { dataArray_ = MessageFiles::readMessages(msgType()); }

void MessageDetailViewController::saveJsonData() { MessageFiles::writeMessages(msgType(), dataArray_); }

void MessageDetailViewController::loadTypeJsonData() { typeDataArray_ = MessageFiles::readCentre(); }

void MessageDetailViewController::saveTypeJsonData() { MessageFiles::writeCentre(typeDataArray_); }

// ---------------------------------------------------------------- requests

void MessageDetailViewController::requestData() {
  if (selectedIndex_ <= 0) {
    requestPushMessageHistoryMix();
  } else {
    requestPushMessageHistory(msgType());
  }
}

void MessageDetailViewController::requestPushMessageHistory(int32_t type) {
  std::weak_ptr<MessageDetailViewController> weak = sharedAs<MessageDetailViewController>();
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      PushCenterRequests::historyOfType(type), true, [](const fnd::Value&) {},
      [weak, type](const fnd::Value& reply) {
        if (auto page = weak.lock()) page->takeHistoryReply(reply, false, type);
      },
      [weak](const fnd::Value&) {
        CMLOG(CMLogLevelInfo, "----3001 518 fail");
        if (auto page = weak.lock()) {
          ++page->answersTaken_;
          page->SetupDummyMessages();
        }
      });
}

void MessageDetailViewController::requestPushMessageHistoryMix() {
  std::weak_ptr<MessageDetailViewController> weak = sharedAs<MessageDetailViewController>();
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      PushCenterRequests::historyOfAllTypes(), true, [](const fnd::Value&) {},
      [weak](const fnd::Value& reply) {
        if (auto page = weak.lock()) page->takeHistoryReply(reply, true, -1);
      },
      [weak](const fnd::Value&) {
        CMLOG(CMLogLevelInfo, "----3001 521 fail");
        if (auto page = weak.lock()) {
          ++page->answersTaken_;
          page->SetupDummyMessages();
        }
      });
}

void MessageDetailViewController::takeHistoryReply(const fnd::Value& reply, bool mix, int32_t type) {
  ++answersTaken_;
  auto object = reply.object();
  const char* expected = mix ? "MRDCommonInterface3001Subtype521" : "MRDCommonInterface3001Subtype518";
  if (!object || object->className() != expected) {
    CMLOG(CMLogLevelInfo, mix ? "----3001 521 success- fail class:%@" : "----3001 518 success- fail class:%@",
          object ? std::string(object->className()) : std::string("nil"));
    SetupDummyMessages();
    return;
  }
  CMLOG(CMLogLevelInfo, mix ? "----3001 521 success" : "----3001 518 success");
  // The user may have chosen another entry while the request was out: the list and the file
  // now on hand are that entry's, and another type's messages would stay in them for good.
  const bool current = mix ? selectedIndex_ <= 0 : selectedIndex_ > 0 && msgType() == type;
  if (!current) {
    CMLOG(CMLogLevelInfo, "----3001 %@ reply of an entry left behind, not merged", mix ? "521" : "518");
    return;
  }
  const YRKPushHistoryList records = mix ? reply.objectAs<MRDCommonInterface3001Subtype521>()->listData()
                                         : reply.objectAs<MRDCommonInterface3001Subtype518>()->listData();
  const fnd::DateFormatter timeFormat("yyyy-MM-dd HH:mm");
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (*it) addMessageItem(**it, timeFormat);
  SetupDummyMessages();
  saveJsonData();

  // The rows of the types the reply held lose their red points; the point is hidden and the type
  // file written once, however many records and rows there were.
  std::set<int32_t> types;
  if (mix) {
    for (const auto& record : records)
      if (record) types.insert(record->mt());
  } else {
    types.insert(type);
  }
  bool cleared = false;
  for (const auto& row : typeDataArray_) {
    if (!types.count(row->messagetype())) continue;
    cleared = true;
    if (row->showredpoint()) {
      row->setShowredpoint(false);
      row->setHasRead(true);
    }
  }
  if (cleared) {
    YRKNoticeManager::sharedInstance().hideRedPointWithType(YRKNoticeManager::kPushMessages);
    saveTypeJsonData();
  }
}

void MessageDetailViewController::addMessageItem(const SubTypePushHistoryDataItem& record,
                                                 const fnd::DateFormatter& timeFormat) {
  for (const auto& stored : dataArray_)
    if (stored->messageid() == record.md()) return;
  auto message = std::make_shared<MessageItem>();
  message->setMessagetype(record.mt());
  message->setMessagecontent(record.des());
  message->setMessageid(record.md());
  message->setMessagetime(timeFormat.string(fnd::Date(static_cast<double>(record.pt()))));
  const fnd::Value& ext = record.extendDict();
  if (ext.isDictionary()) {
    switch (record.mt()) {
      case 2:
        message->setMessageurl(ext.stringFor("Url"));
        break;
      case 1:
        message->setMessagestock(ext.stringFor("code"));
        message->setMessageurl(ext.stringFor("url"));
        break;
      case 0:
        message->setMessagestock(ext.stringFor("StkCode"));
        break;
      default:
        break;
    }
  }
  dataArray_.push_back(message);
  if (dataArray_.size() > MessageFiles::kMaxStored)
    dataArray_.erase(dataArray_.begin(), dataArray_.end() - static_cast<std::ptrdiff_t>(MessageFiles::kMaxStored));
}

// ---------------------------------------------------------------- bubbles

void MessageDetailViewController::adddMediaBubbledata(const MessageItem& message) {
  auto bubble = std::make_shared<SPH_PARAM_List>();
  bubble->setChat_media_type("textbyother");
  bubble->setChat_message(message.messagecontent());
  bubble->setChat_date_time(message.messagetime());
  bubble->setChat_Thumburl(message.messageurl());
  bubble->setChat_Extendurl(message.messagestock());
  bubble->setChat_downloadStatus("");
  bubble->setChat_send_status("Sent");
  bubble->setChat_messageID(fnd::format("%lld", static_cast<long long>(message.messageid())));
  bubble->setMsgType(message.messagetype());
  sphBubbledata_.push_back(bubble);
}

void MessageDetailViewController::SetupDummyMessages() {
  sphBubbledata_.clear();
  if (avatarImageView_) avatarImageView_->setHidden(!dataArray_.empty());
  for (auto it = dataArray_.rbegin(); it != dataArray_.rend(); ++it) adddMediaBubbledata(**it);
  if (chattable_) chattable_->reloadData();
  scrollToTop();
}

void MessageDetailViewController::scrollToTop() {
  if (!chattable_ || chattable_->numberOfSections() < 1 || chattable_->numberOfRowsInSection(0) < 1) return;
  chattable_->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, true);
}

std::optional<double> MessageDetailViewController::heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (ip.row < 0 || size_t(ip.row) >= sphBubbledata_.size()) return 0;
  const auto& bubble = *sphBubbledata_[size_t(ip.row)];
  return CMTextMessageTableViewCell::rowHeightFor(bubble.chat_message(), !bubble.chat_Thumburl().empty(),
                                                  !bubble.chat_Extendurl().empty(), view()->bounds().width());
}

ui::TableViewCellPtr MessageDetailViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::make_shared<CMTextMessageTableViewCell>(ui::TableViewCellStyle::Subtitle, "SPHTextBubbleCell");
  if (ip.row < 0 || size_t(ip.row) >= sphBubbledata_.size()) return cell;
  const auto& bubble = *sphBubbledata_[size_t(ip.row)];
  cell->setFrame({0, 0, table.bounds().width(), *heightForRowAtIndexPath(table, ip)});
  cell->textLabel()->setText(bubble.chat_message());
  cell->setThumbUrl(bubble.chat_Thumburl());
  cell->setExtendUrl(bubble.chat_Extendurl());
  cell->setBubbletype("LEFT");
  cell->textLabel()->setTag(ip.row);
  cell->timestampLabel()->setText(fetchYYMMDD(bubble.chat_date_time()));
  cell->shortTimeLabel()->setText(fetchHHMM(bubble.chat_date_time()));
  cell->setCustomDelegate(std::static_pointer_cast<TextCellDelegate>(sharedAs<MessageDetailViewController>()));
  if (const auto* look = MDV::lookOf(bubble.msgType())) {
    cell->msgTypeLabel()->setText(look->name);
    cell->AvatarImageView()->setImage(PushCenterArtwork::image(look->icon));
  }
  return cell;
}

void MessageDetailViewController::textCellDidTapped(CMTextMessageTableViewCell& cell, ui::GestureRecognizer&) {
  if (!cell.extendUrl().empty() && cell.thumbUrl().empty()) {
    PushCenterServices::shared().openMinuteChart(4, cell.extendUrl());
  } else if (!cell.thumbUrl().empty()) {
    PushCenterServices::shared().openUrl(cell.thumbUrl());
  }
}

void MessageDetailViewController::extendButtonDidClicked(CMTextMessageTableViewCell& cell) {
  if (!cell.extendUrl().empty()) PushCenterServices::shared().openMinuteChart(4, cell.extendUrl());
}

void MessageDetailViewController::SettingNavigationView() {
  YRKCommonRequestModule::sharedInstance().addOperationItem(kSettingOperation);
  if (auto nav = navigationController()) nav->pushViewController(CMViewController::create<MessageSettingViewController>(), true);
}

// ---------------------------------------------------------------- drop-down

void MessageDetailViewController::setTitle() {
  const std::string title = titleForIndex(selectedIndex_);
  ui::ViewController::setTitle(title);
  if (const int64_t op = operationForIndex(selectedIndex_)) YRKCommonRequestModule::sharedInstance().addOperationItem(op);
  renderTitleView(title);
}

void MessageDetailViewController::renderTitleView(const std::string& text) {
  const gfx::Font font = gfx::Font::systemFont(17);
  const double textWidth = gfx::measureText(text, font).width;
  // One title view for the page's life, its contents made anew: the navigation bar keeps the
  // view it was given when the page came on show, so a view set later would never appear (the
  // bar would keep the old title, and the drop-down would hang from a view off the screen).
  if (!titleView_) {
    titleView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, textWidth + 20, 50});
    titleView_->setBackgroundColor(gfx::Color::clear());
    titleView_->setClipsToBounds(false);
    titleView_->setIdentifier("MessageListTitle");
    std::weak_ptr<MessageDetailViewController> weak = sharedAs<MessageDetailViewController>();
    ui::addGestureRecognizer(*titleView_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto page = weak.lock()) page->handleTitleViewPressed();
    }));
  }
  for (const auto& old : {std::static_pointer_cast<ui::View>(titleLable_), std::static_pointer_cast<ui::View>(arrowIcon_)})
    if (old) old->removeFromSuperview();
  const gfx::Rect placed = titleView_->frame();
  titleView_->setFrame({placed.x() + (placed.width() - textWidth - 20) / 2, placed.y(), textWidth + 20, 50});
  titleLable_ = std::make_shared<ui::Label>(gfx::Rect{});
  titleLable_->setText(text);
  titleLable_->setFont(font);
  titleLable_->setTextColor(gfx::Color::white());
  titleLable_->setBackgroundColor(gfx::Color::clear());
  titleLable_->sizeToFit();
  titleLable_->setFrame({0, (50 - titleLable_->frame().height()) / 2, titleLable_->frame().width(), titleLable_->frame().height()});
  titleView_->addSubview(titleLable_);
  const gfx::Image arrow = PushCenterArtwork::image("downWhite.png");
  const double ah = std::max(0.0, arrow.size().height - 1.5);
  arrowIcon_ = std::make_shared<ui::ImageView>(
      gfx::Rect{titleLable_->frame().maxX() + 5, (50 - ah) / 2, arrow.size().width, ah});
  arrowIcon_->setImage(arrow);
  titleView_->addSubview(arrowIcon_);
  navigationItem().setTitleView(titleView_);
  if (auto bar = titleView_->superview()) bar->setNeedsLayout();
}

ui::ViewPtr MessageDetailViewController::titlePopView() const {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  return window ? window->viewWithTag(kPopViewTag) : nullptr;
}

void MessageDetailViewController::handleTitleViewPressed() {
  if (titlePopView()) return;
  setDropDownViewHidden(false);
  initPopView();
}

void MessageDetailViewController::setDropDownViewHidden(bool hidden) {
  auto arrow = arrowIcon_;
  if (!arrow) return;
  ui::View::animate(0.25, [arrow, hidden] {
    arrow->setTransform(hidden ? gfx::AffineTransform() : gfx::AffineTransform::rotation(M_PI));
  });
}

void MessageDetailViewController::initPopView() {
  std::vector<std::string> titles;
  for (const auto& e : MDV::kEntries) titles.push_back(e.title);
  auto pop = std::make_shared<CMPopView>(gfx::Rect{}, this, kPopWidth, kPopRowHeight, titles, titleView_);
  pop->setFillColor(MDV::hex("545b6b"));
  pop->setSeparateLineColor(MDV::hex("424141"));
  pop->setTag(kPopViewTag);
  popView_ = pop;
  pop->show();
}

std::shared_ptr<ui::Button> MessageDetailViewController::entryButton(const gfx::Rect& frame, int index) {
  auto button = std::make_shared<ui::Button>(frame);
  button->layer()->setCornerRadius(2);
  button->setClipsToBounds(true);
  button->titleLabel()->setFont(gfx::Font::systemFont(15));
  button->setTitle(MDV::kEntries[index].title);
  const bool current = index == selectedIndex_;
  button->setTitleColor(current ? MDV::hex("ffa200") : gfx::Color::white());
  button->setTitleColor(MDV::hex("ffa200"), ui::ControlState::Highlighted);
  button->setBackgroundImage(MDV::plain(current ? "6d7380" : "545b6b"));
  button->setBackgroundImage(MDV::plain("6d7380"), ui::ControlState::Highlighted);
  button->setTag(index);
  button->setIdentifier(std::string("MessageListEntry") + std::to_string(index));
  std::weak_ptr<MessageDetailViewController> weak = sharedAs<MessageDetailViewController>();
  button->addTarget(
      [weak, index](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleItemPressed(index);
      },
      ui::ControlEvents::TouchUpInside);
  return button;
}

bool MessageDetailViewController::popViewCellItemAtIndex(CMPopView& popView, int index) {
  if (index < 0 || index >= MDV::kEntryCount) return true;
  const double y0 = index * kPopRowHeight + 10;
  if (index < 4) {
    popView.addSubview(entryButton({5, y0 + 3, 127, 38}, index));
    return true;
  }
  auto row = std::make_shared<ui::View>(gfx::Rect{0, y0, kPopWidth, kPopRowHeight});
  row->addSubview(entryButton({3, 3, 87, 38}, index));
  auto separator = std::make_shared<ui::View>(gfx::Rect{92, 7, 1, 30});
  separator->setBackgroundColor(MDV::hex("424141"));
  row->addSubview(separator);
  auto gear = std::make_shared<ui::ImageView>(MDV::gearFrame());
  gear->setImage(UIImage_Util::fillImageWithColor(PushCenterArtwork::image("setting_pricealert.png"), gfx::Color::white()));
  row->addSubview(gear);
  auto alerts = std::make_shared<ui::Button>(gfx::Rect{90, 0, 45, 44});
  alerts->setBackgroundColor(gfx::Color::clear());
  alerts->setIdentifier("MessageListPriceAlerts");
  std::weak_ptr<MessageDetailViewController> weak = sharedAs<MessageDetailViewController>();
  alerts->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleGLBtnPressed();
      },
      ui::ControlEvents::TouchUpInside);
  row->addSubview(alerts);
  popView.addSubview(row);
  return true;
}

void MessageDetailViewController::popViewWillHidden(CMPopView&) { setDropDownViewHidden(true); }

void MessageDetailViewController::setType() {
  if (selectedIndex_ >= 0 && selectedIndex_ < MDV::kEntryCount) setMsgType(MDV::kEntries[selectedIndex_].type);
}

void MessageDetailViewController::handleItemPressed(int64_t tag) {
  const int32_t old = selectedIndex_;
  selectedIndex_ = static_cast<int32_t>(tag);
  setType();
  if (old != selectedIndex_) {
    dataArray_.clear();
    typeDataArray_.clear();
    sphBubbledata_.clear();
    loadTypeJsonData();
    loadJsonData();
    if (avatarImageView_) avatarImageView_->setHidden(true);
    for (auto it = dataArray_.rbegin(); it != dataArray_.rend(); ++it) adddMediaBubbledata(**it);
    if (chattable_) chattable_->reloadData();
  }
  if (auto pop = popView_.lock()) pop->dismiss(false);
  setTitle();
  requestData();
}

void MessageDetailViewController::handleGLBtnPressed() {
  if (auto pop = popView_.lock()) pop->dismiss(false);
  PushCenterServices::shared().openPriceAlertList();
}

}  // namespace yrk
