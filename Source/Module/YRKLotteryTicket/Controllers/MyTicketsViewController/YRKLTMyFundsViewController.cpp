#include "YRKLTMyFundsViewController.h"

#include <cmath>
#include <set>

#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTLotteryCells.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTRequestData.h"

namespace yrk {

namespace YRKLTMyFundsViewController_detail {

constexpr gfx::Color kPage = gfx::Color::fromRGB(255, 233, 200);
constexpr gfx::Color kList = gfx::Color::fromRGB(255, 248, 237);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::string dayOf(const YRKLTAmountDetailInfoItem& m) {
  if (m.insertTime.size() >= 10) return m.insertTime.substr(0, 10);
  if (m.tradeTime.size() >= 10) return m.tradeTime.substr(0, 10);
  return "";
}

}  // namespace YRKLTMyFundsViewController_detail

namespace LTMF = YRKLTMyFundsViewController_detail;

void YRKLTMyFundsViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("我的资金");
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kObserveRefreshRecords, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         fnd::DispatchQueue::mainQueue().async([weak] {
                                                           if (auto self = weak.lock()) self->observeRefreshRecords();
                                                         });
                                                       });
}

void YRKLTMyFundsViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(LTMF::kPage);
  auto header = std::make_shared<ui::View>(gfx::Rect{5, area.y() + 4, w - 10, 61});
  header->setBackgroundColor(gfx::Color::white());
  header->layer()->setCornerRadius(4);
  header->addSubview(LTMF::label({13, 8, 70, 19}, "资金金额：", 12, gfx::Color::black()));
  header->addSubview(LTMF::label({13, 34, 70, 19}, "澄彩币：", 12, gfx::Color::black()));
  balance_ = LTMF::label({75, 6, 180, 19}, "0.00元", 16, gfx::Color::fromRGB(229, 67, 31));
  coins_ = LTMF::label({75, 34, 120, 19}, "0个", 16, gfx::Color::fromRGB(229, 67, 31));
  header->addSubview(balance_);
  header->addSubview(coins_);
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  for (const auto& [title, tag, x] : {std::tuple{"充值", 1, w - 106.0}, std::tuple{"提款", 2, w - 61.0}}) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{x, 13.5, 40, 34});
    b->setTitle(std::string(title));
    b->titleLabel()->setFont(gfx::Font::systemFont(12));
    b->setTitleColor(gfx::Color::white());
    b->setBackgroundColor(gfx::Color::fromRGB(229, 67, 31));
    b->layer()->setCornerRadius(4);
    b->setTag(tag);
    const int64_t t = tag;
    b->addTarget([weak, t](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->buttonAction(t);
    }, ui::ControlEvents::TouchUpInside);
    header->addSubview(b);
  }
  view()->addSubview(header);

  segment_ = std::make_shared<CMSegementedView>(gfx::Rect{5, header->frame().maxY() + 4, w - 10, 35},
                                                std::vector<fnd::Value>{"收支明细", "充值明细", "提款明细"});
  segment_->setup();
  segment_->setDelegate(sharedAs<YRKLTMyFundsViewController>());
  view()->addSubview(segment_);

  const double top = segment_->frame().maxY();
  table_ = std::make_shared<ui::TableView>(gfx::Rect{5, top, w - 10, area.maxY() - top});
  table_->setBackgroundColor(LTMF::kList);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setDataSource(sharedAs<YRKLTMyFundsViewController>());
  table_->setTableDelegate(sharedAs<YRKLTMyFundsViewController>());
  view()->addSubview(table_);
  loadMore_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, w - 10, 44});
  loadMore_->setTitle("加载更多");
  loadMore_->titleLabel()->setFont(gfx::Font::systemFont(14));
  loadMore_->setTitleColor(gfx::Color::fromRGB(95, 95, 95));
  loadMore_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->pullingTableViewDidStartLoading();
  }, ui::ControlEvents::TouchUpInside);

  empty_ = std::make_shared<ui::View>(gfx::Rect{5, top, w - 10, area.maxY() - top});
  empty_->setBackgroundColor(LTMF::kList);
  auto mark = std::make_shared<ui::View>(gfx::Rect{(w - 10) / 2 - 37.5, 60, 75, 75});
  mark->setBackgroundColor(gfx::Color::fromRGB(255, 210, 170));
  mark->layer()->setCornerRadius(37.5);
  empty_->addSubview(mark);
  auto text = LTMF::label({0, 150, w - 10, 16}, "您还没有此类型订单", 12, gfx::Color::fromRGB(255, 128, 42));
  text->setTextAlignment(gfx::TextAlignment::Center);
  empty_->addSubview(text);
  empty_->setHidden(true);
  empty_->setUserInteractionEnabled(false);
  view()->addSubview(empty_);
  doReq207101();
}

std::vector<YRKLTMyFundsViewController::Movement>& YRKLTMyFundsViewController::listOf(int32_t dataType) {
  return lists_[static_cast<size_t>(std::clamp(dataType, 1, 3) - 1)];
}

const std::vector<YRKLTMyFundsViewController::Movement>& YRKLTMyFundsViewController::list(int32_t dataType) const {
  return lists_[static_cast<size_t>(std::clamp(dataType, 1, 3) - 1)];
}

void YRKLTMyFundsViewController::doReq207101() {
  requestListData_ = true;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  doAesReqLotteryNormalData(
      YRKLTAccountRequests::header(true, "1.0"),
      YRKLTAccountRequests::fundsData(DLUserManagement::sharedPointer()->userId(), curDataType_, curPageNo_),
      fnd::Value::dictionary({{"datatype", std::to_string(curDataType_)}}));
}

void YRKLTMyFundsViewController::observeRefreshRecords() { pullingTableViewDidStartRefreshing(); }

void YRKLTMyFundsViewController::pullingTableViewDidStartRefreshing() {
  curPageNo_ = 1;
  isLoading_ = false;
  doReq207101();
}

void YRKLTMyFundsViewController::pullingTableViewDidStartLoading() {
  ++curPageNo_;
  isLoading_ = true;
  doReq207101();
}

void YRKLTMyFundsViewController::buttonAction(int64_t tag) {
  auto nav = navigationController();
  if (!nav) return;
  if (tag == 1) {
    auto page = CMViewController::create<YRKLTRechargeViewController>();
    page->setGoBackTargetControllerName(std::string(className()));
    nav->pushViewController(page, true);
  } else if (tag == 2) {
    ui::ToastCenter::shared().show("提款功能暂未开放");
  }
}

void YRKLTMyFundsViewController::segementedViewDidItemSelected(CMSegementedView&, int64_t index) {
  if (index < 0 || index > 2) return;
  curPageNo_ = 1;
  isLoading_ = false;
  curDataType_ = static_cast<int32_t>(index) + 1;
  if (index > 0 && firstVisit_[static_cast<size_t>(index)]) {
    firstVisit_[static_cast<size_t>(index)] = false;
    doReq207101();
  }
  const auto& shown = list(curDataType_);
  empty_->setHidden(!shown.empty() || (index > 0 && requestListData_));
  table_->setTableFooterView(!shown.empty() && !atEnd_[static_cast<size_t>(index)] ? loadMore_ : nullptr);
  table_->reloadData();
}

void YRKLTMyFundsViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*self, false);
  });
  if (!replies.isArray()) return;
  const fnd::Value param = callerParamOfMessage(message);
  const int32_t dataType = param.isDictionary() ? std::atoi(param.get("datatype").str().c_str()) : 0;
  for (const auto& item : replies.items()) {
    auto funds = item.objectAs<YRKLTInterface207SubType101>();
    if (!funds) continue;
    // The list it answers rides in its request's param.
    funds->setRequestParams(fnd::Value::dictionary({{"datatype", static_cast<int64_t>(dataType)}}));
  }
  matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
}

void YRKLTMyFundsViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto funds = std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply);
  if (!funds || YRKLTRequestData::errorCode(*funds) != 0) return;
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, funds] {
    auto self = weak.lock();
    if (!self) return;
    self->userInfo_ = funds->accountInfo;
    if (self->userInfo_) {
      self->balance_->setText(
          CommonFormatFunc::getMoneyFormatStringWith(static_cast<float>(self->userInfo_->realAmt), true) + "元");
      self->coins_->setText(std::to_string(self->userInfo_->coinAmt) + "个");
    }
    const int32_t type = static_cast<int32_t>(funds->requestParams().get("datatype").intValue());
    if (type != self->curDataType_ || !self->requestListData_) return;
    self->requestListData_ = false;
    self->updateListData(*funds);
  });
}

void YRKLTMyFundsViewController::updateListData(const YRKLTInterface207SubType101& reply) {
  auto& list = listOf(curDataType_);
  int code = 0;
  if (reply.amountDetailInfo) {
    if (!isLoading_) list.clear();
    list.insert(list.end(), reply.amountDetailInfo->begin(), reply.amountDetailInfo->end());
    code = reply.amountDetailInfo->size() < static_cast<size_t>(YRKLTAccountRequests::kPageSize) ? 2 : 3;
  } else {
    code = list.empty() ? 1 : 2;
    if (!isLoading_) list.clear(), code = 1;
  }
  markDayStarts(list);
  atEnd_[static_cast<size_t>(curDataType_ - 1)] = code != 3;
  empty_->setHidden(code != 1);
  table_->setTableFooterView(code == 3 ? loadMore_ : nullptr);
  table_->reloadData();
}

void YRKLTMyFundsViewController::markDayStarts(const std::vector<Movement>& list) {
  std::set<std::string> met;
  for (const auto& m : list) m->isDayStartItem = met.insert(LTMF::dayOf(*m)).second;
}

int64_t YRKLTMyFundsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(list(curDataType_).size());
}

std::optional<double> YRKLTMyFundsViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return YRKLTFoundDetailCell::kRowHeight;
}

ui::TableViewCellPtr YRKLTMyFundsViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  const auto& shown = list(curDataType_);
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= shown.size()) return std::make_shared<ui::TableViewCell>();
  const auto& m = *shown[static_cast<size_t>(ip.row)];
  // The layout follows the list: 0 all movements, 1 recharges, 2 withdrawals.
  auto cell = std::make_shared<YRKLTFoundDetailCell>(ui::TableViewCellStyle::Default, "identifier", m, curDataType_ - 1);
  cell->refreshTimershaft(m.isDayStartItem, YRKLTFoundDetailCell::placeOf(static_cast<size_t>(ip.row), shown.size()));
  return cell;
}

}  // namespace yrk
