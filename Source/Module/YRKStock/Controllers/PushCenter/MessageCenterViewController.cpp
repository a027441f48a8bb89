#include "MessageCenterViewController.h"

#include "CMLogMessage.h"
#include "Foundation/DateFormatter.h"
#include "Graphics/TextLayout.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "MessageDetailViewController.h"
#include "MessageFiles.h"
#include "MessageSettingViewController.h"
#include "PushCenterArtwork.h"
#include "PushCenterRequests.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIView+RedPointExt.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace MessageCenterViewController_detail {

struct RowSpec {
  int32_t type;
  const char* title;
  const char* icon;
};
constexpr RowSpec kRows[] = {{0, "股价预警", "priceicon.png"}, {1, "自选股消息", "stockicon.png"}, {2, "公共消息", "commonicon.png"}};

gfx::Color cellColor() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorForTableViewCell() : gfx::Color::white();
}

gfx::Color backgroundColor() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorForBackgroundView() : gfx::Color::fromRGB(240, 240, 245);
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color color, gfx::TextAlignment align) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), color, {}, align);
}

}  // namespace MessageCenterViewController_detail

namespace MCV = MessageCenterViewController_detail;

MessageCenterViewController::~MessageCenterViewController() {
  if (socketRequest_) socketRequest_->clearAllRequest();
  if (messagetable_) {
    messagetable_->setDataSource(nullptr);
    messagetable_->setTableDelegate(nullptr);
  }
}

void MessageCenterViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("消息中心");
  socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
}

void MessageCenterViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  view()->setBackgroundColor(MCV::backgroundColor());

  settingButton_ = std::make_shared<ui::Button>(gfx::Rect{});
  settingButton_->setImage(PushCenterArtwork::image("settingunclick.png"));
  settingButton_->setImage(PushCenterArtwork::image("settingclick.png"), ui::ControlState::Highlighted);
  settingButton_->sizeToFit();
  settingButton_->setIdentifier("MessageCenterSetting");
  std::weak_ptr<MessageCenterViewController> weak = sharedAs<MessageCenterViewController>();
  settingButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->SettingNavigationView();
      },
      ui::ControlEvents::TouchUpInside);
  YRKStockBaseViewController_CustomNavigationItem::_addRightBtnItem(*this, settingButton_);

  dataArray_.clear();
  for (const auto& spec : MCV::kRows) {
    auto row = std::make_shared<MessageItem>();
    row->setMessagetype(spec.type);
    row->setMessagetitle(spec.title);
    row->setMessageicon(spec.icon);
    dataArray_.push_back(row);
  }
  messagetable_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  messagetable_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  messagetable_->setBackgroundColor(gfx::Color::clear());
  messagetable_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto self = sharedAs<MessageCenterViewController>();
  messagetable_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  messagetable_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  view()->addSubview(messagetable_);

  loadJsonData();
  requestAllTypeTop1Message();
}

void MessageCenterViewController::loadJsonData() {
  const auto stored = MessageFiles::readCentre();
  if (stored.empty()) return;
  for (const auto& entry : stored) {
    for (const auto& row : dataArray_) {
      if (row->messagetype() != entry->messagetype()) continue;
      row->setMessageid(entry->messageid());
      row->setMessagetime(entry->messagetime());
      row->setMessagecontent(entry->messagecontent());
      row->setShowredpoint(entry->showredpoint());
      row->setHasRead(entry->hasRead());
    }
  }
}

void MessageCenterViewController::saveJsonData() { MessageFiles::writeCentre(dataArray_); }

std::string MessageCenterViewController::rowTime(int64_t pushTime) {
  return fnd::DateFormatter::format(fnd::Date(static_cast<double>(pushTime)), "MM月dd日hh:mm");
}

void MessageCenterViewController::requestAllTypeTop1Message() {
  CMLOG(CMLogLevelInfo, "----3001 519 token %@", YRKAppContext::sharedInstance().deviceToken().empty() ? "未获取" : "已获取");
  std::weak_ptr<MessageCenterViewController> weak = sharedAs<MessageCenterViewController>();
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      PushCenterRequests::latestOfEachType(), true, [](const fnd::Value&) {},
      [weak](const fnd::Value& reply) {
        if (auto page = weak.lock()) page->takeTop1Reply(reply);
      },
      [](const fnd::Value&) { CMLOG(CMLogLevelInfo, "----3001 519 fail"); });
}

void MessageCenterViewController::takeTop1Reply(const fnd::Value& reply) {
  ++answersTaken_;
  auto object = reply.object();
  if (!object || object->className() != "MRDCommonInterface3001Subtype519") {
    CMLOG(CMLogLevelInfo, "----3001 519 success- fail class:%@", object ? std::string(object->className()) : std::string("nil"));
    return;
  }
  CMLOG(CMLogLevelInfo, "----3001 519 success");
  for (const auto& record : reply.objectAs<MRDCommonInterface3001Subtype519>()->listData()) {
    if (!record) continue;
    for (const auto& row : dataArray_) {
      if (row->messagetype() != record->mt()) continue;
      if (record->md() != row->messageid()) {
        row->setMessagecontent(record->des());
        row->setMessageid(record->md());
        row->setMessagetime(rowTime(record->pt()));
        row->setShowredpoint(true);
        row->setHasRead(false);
      }
      break;
    }
  }
  saveJsonData();
  if (messagetable_) messagetable_->reloadData();
}

void MessageCenterViewController::SettingNavigationView() {
  YRKCommonRequestModule::sharedInstance().addOperationItem(kSettingOperation);
  if (auto nav = navigationController()) nav->pushViewController(CMViewController::create<MessageSettingViewController>(), true);
}

ui::TableViewCellPtr MessageCenterViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "CellDefault");
  cell->setBackgroundColor(MCV::cellColor());
  if (ip.row < 0 || size_t(ip.row) >= dataArray_.size()) return cell;
  const auto& row = dataArray_[size_t(ip.row)];
  const double w = view()->bounds().width();
  const double cellHeight = 44;  // a new cell's height
  auto& content = *cell->contentView();

  auto icon = std::make_shared<ui::ImageView>(gfx::Rect{15, 15, 35, 35});
  icon->setImage(PushCenterArtwork::image(row->messageicon()));
  content.addSubview(icon);
  if (size_t(ip.row) + 1 < dataArray_.size()) {
    auto separator = std::make_shared<ui::View>(gfx::Rect{65, 64, w, 1});
    separator->setBackgroundColor(gfx::Color::fromRGB(239, 239, 244));
    content.addSubview(separator);
  }
  auto title = MCV::label({65, 0, 3 * w / 4, cellHeight}, 16, gfx::Color::black(), gfx::TextAlignment::Left);
  title->setText(row->messagetitle());
  content.addSubview(title);
  auto time = MCV::label({w / 2 - 15, 0, w / 2, cellHeight}, 12, gfx::Color::fromRGB(128, 128, 128), gfx::TextAlignment::Right);
  time->setText(row->messagetime());
  content.addSubview(time);
  auto text = MCV::label({65, 40, 3 * w / 4, 20}, 14, gfx::Color::fromRGB(128, 128, 128), gfx::TextAlignment::Left);
  text->setNumberOfLines(1);
  text->setText(row->messagecontent());
  content.addSubview(text);

  const double t = gfx::measureText(row->messagetitle(), gfx::Font::systemFont(16), {w - 90, 0}).width;
  auto point = UIView_RedPointExt::redNoticePoint(*cell);
  point->setFrame({65 + t + 5, 15, 8, 8});
  point->layer()->setCornerRadius(4);
  point->setHidden(!(row->showredpoint() && !row->hasRead()));
  return cell;
}

void MessageCenterViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (ip.row >= 0 && size_t(ip.row) < dataArray_.size()) {
    MessageDetailViewController::setMsgType(dataArray_[size_t(ip.row)]->messagetype());
    if (auto nav = navigationController()) nav->pushViewController(CMViewController::create<MessageDetailViewController>(), true);
  }
  table.deselectRowAtIndexPath(ip, false);
}

}  // namespace yrk
