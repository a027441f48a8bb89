#include "YRKLTPushViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTRequestData.h"
#include "YRKLTUIUtil.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"

namespace yrk {

namespace YRKLTPushViewController_detail {

constexpr gfx::Color kPageBackground = gfx::Color::fromRGB(255, 233, 200);
constexpr gfx::Color kCard = gfx::Color::fromRGB(255, 250, 238);

template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  return page.template sharedAs<Page>();
}

// The card holding the rows, under the navigation bar.
std::shared_ptr<ui::View> card(ui::View& page, double top, size_t rows) {
  auto c = std::make_shared<ui::View>(gfx::Rect{3, top + 5, page.bounds().width() - 6, YRKLTPushCell::kRowHeight * rows});
  c->setBackgroundColor(kCard);
  c->layer()->setCornerRadius(4);
  page.addSubview(c);
  return c;
}

bool boolOf(const fnd::Value& v) { return v.boolValue(); }

}  // namespace YRKLTPushViewController_detail

namespace LTPV = YRKLTPushViewController_detail;

// ---- the row ----

YRKLTPushCell::YRKLTPushCell(const gfx::Rect& frame, const std::string& title, bool withSwitch,
                             std::weak_ptr<YRKLTPushCellDelegate> delegate, std::function<void()> open)
    : ui::View(frame), open_(std::move(open)) {
  setBackgroundColor(gfx::Color::clear());
  name_ = std::make_shared<ui::Label>(gfx::Rect{25, 13.5, 200, 21});
  name_->setText(title);
  name_->setFont(gfx::Font::systemFont(14));
  name_->setTextColor(gfx::Color::black());
  addSubview(name_);
  const double w = frame.width();
  if (withSwitch) {
    switch_ = std::make_shared<ui::Switch>(gfx::Rect{w - ui::Switch::kWidth - 15, 8.5, ui::Switch::kWidth, ui::Switch::kHeight});
    switch_->setOn(true);
    switch_->addTarget([delegate](ui::Control& control, const ui::Event*) {
      auto d = delegate.lock();
      if (auto* s = dynamic_cast<ui::Switch*>(&control); d && s) d->switchButtonAction(*s);
    }, ui::ControlEvents::ValueChanged);
    addSubview(switch_);
  } else {
    auto arrow = std::make_shared<ui::Button>(bounds());
    arrow->setBackgroundColor(gfx::Color::clear());
    auto mark = std::make_shared<ui::Label>(gfx::Rect{w - 30, 13.5, 15, 21});
    mark->setText(">");
    mark->setTextColor(gfx::Color::fromRGB(150, 150, 150));
    arrow->addSubview(mark);
    arrow->addTarget([this](ui::Control&, const ui::Event*) { tap(); }, ui::ControlEvents::TouchUpInside);
    addSubview(arrow);
  }
  addSubview(YRKLTUIUtil::imageViewForHorizonSeparatorWithFrame({0, kRowHeight - 3, w, 1}));
}

void YRKLTPushCell::tap() {
  if (open_) open_();
}

// ---- the rows' page ----

void YRKLTSwitchRowsViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  view()->setBackgroundColor(LTPV::kPageBackground);
  const auto list = rows();
  card_ = LTPV::card(*view(), visibleRect().y(), list.size());
  std::weak_ptr<YRKLTSwitchRowsViewController> weak = LTPV::weakOf(*this);
  cells_.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    auto cell = std::make_shared<YRKLTPushCell>(
        gfx::Rect{0, YRKLTPushCell::kRowHeight * static_cast<double>(i), card_->bounds().width(), YRKLTPushCell::kRowHeight},
        list[i].title, list[i].withSwitch, std::static_pointer_cast<YRKLTPushCellDelegate>(weak.lock()), [weak, i] {
          if (auto self = weak.lock()) self->openRow(i);
        });
    if (cell->mySwitch()) cell->mySwitch()->setTag(list[i].tag);
    card_->addSubview(cell);
    cells_.push_back(cell);
  }
  showSettings();
}

// ---- the push settings ----

void YRKLTPushViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("推送");
}

std::vector<YRKLTPushViewController::Row> YRKLTPushViewController::rows() const {
  return {{"中奖信息", 0, true}, {"开奖信息", 0, false}, {"比分直播设置", 0, false}};
}

void YRKLTPushViewController::showSettings() {
  if (!cells().empty() && cells()[0]->mySwitch()) cells()[0]->mySwitch()->setOn(pushInfo_ && pushInfo_->remind_win != 0);
}

void YRKLTPushViewController::openRow(size_t row) {
  if (!navigationController()) return;
  if (row == 1)
    navigationController()->pushViewController(CMViewController::create<YRKLTLotteryInfomationSettingViewController>(), true);
  else if (row == 2)
    navigationController()->pushViewController(CMViewController::create<YRKLTLiveScoreSettingViewController>(), true);
}

void YRKLTPushViewController::loadUIData() {
  YRKLTSwitchRowsViewController::loadUIData();
  UIViewController_HUD::initHUD(*this);
}

void YRKLTPushViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  doRequest207SubType139();
}

void YRKLTPushViewController::doRequest207SubType139() {
  doReqLotteryNormalData(YRKLTAccountRequests::noticeSettingsHeader(), YRKLTAccountRequests::noticeSettingsReadData());
}

void YRKLTPushViewController::doReq207111(const fnd::Value& changes) {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  doReqLotteryNormalData(YRKLTAccountRequests::noticeSettingsHeader(), YRKLTAccountRequests::noticeSettingsChangeData(changes));
}

void YRKLTPushViewController::observeRemindSetting(const fnd::Notification& notification) {
  if (notification.userInfo.isDictionary()) doReq207111(notification.userInfo);
}

void YRKLTPushViewController::handleAccountNotify(const fnd::Notification&) {
  // Every reply message of the page, a time-out or a refusal as well, ends the save's indicator.
  UIViewController_HUD::hideHudWithAnimation(*this, true);
}

void YRKLTPushViewController::switchButtonAction(ui::Switch& sender) {
  doReq207111(fnd::Value::dictionary({{"remind_win", sender.isOn()}}));
}

void YRKLTPushViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTPushViewController> weak = LTPV::weakOf(*this);
  if (auto read = std::dynamic_pointer_cast<YRKLTInterface207SubType139>(reply)) {
    if (YRKLTRequestData::errorCode(*read) != 0) return;
    fnd::DispatchQueue::mainQueue().async([weak, read] {
      if (auto self = weak.lock()) {
        self->pushInfo_ = read->pushInfo;
        self->showSettings();
      }
    });
  } else if (auto saved = std::dynamic_pointer_cast<YRKLTInterface207SubType111>(reply)) {
    if (YRKLTRequestData::errorCode(*saved) != 0) return;
    fnd::DispatchQueue::mainQueue().async([weak] {
      auto self = weak.lock();
      if (!self) return;
      ++self->savesTaken_;
      fnd::DispatchQueue::mainQueue().after(kRereadDelay, [weak] {
        if (auto page = weak.lock()) page->doRequest207SubType139();
      });
    });
  }
}

void YRKLTPushViewController::handAccountResultDelegate(int code) {
  if (code == 0 || code == 3) {
    doRequest207SubType139();
    return;
  }
  std::weak_ptr<YRKLTPushViewController> weak = LTPV::weakOf(*this);
  auto close = [weak] {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  };
  if (code == 4) {
    fnd::DispatchQueue::mainQueue().after(kRereadDelay, [close] {
      ui::ToastCenter::shared().show("获取权限失败，请重试");
      close();
    });
  } else {
    close();
  }
}

// ---- the draw notices ----

void YRKLTLotteryInfomationSettingViewController::initExtendedData() {
  YRKLTPushViewController::initExtendedData();
  setTitle("开奖信息设置");
}

std::vector<YRKLTPushViewController::Row> YRKLTLotteryInfomationSettingViewController::rows() const {
  return {{"双色球", 2, true}, {"大乐透", 4, true}, {"福彩3D", 1, true}, {"七星彩", 7, true},
          {"七乐彩", 3, true}, {"排列5", 6, true}, {"排列3", 5, true}};
}

void YRKLTLotteryInfomationSettingViewController::showSettings() {
  const fnd::Value games = pushInfo() ? pushInfo()->remind_lottery_result : fnd::Value();
  for (const auto& cell : cells()) {
    const auto& s = cell->mySwitch();
    if (!s) continue;
    const fnd::Value on = games.isDictionary() ? games[std::to_string(s->tag())] : fnd::Value();
    s->setOn(LTPV::boolOf(on));
  }
}

void YRKLTLotteryInfomationSettingViewController::switchButtonAction(ui::Switch& sender) {
  doReq207111(fnd::Value::dictionary({{"remind_lottery_result_" + std::to_string(sender.tag()), sender.isOn()}}));
}

// ---- the live-score reminders ----

const std::vector<std::string>& YRKLTLiveScoreSettingViewController::remindKeys() {
  static const std::vector<std::string> keys = {"remind_game_start", "remind_game_event", "remind_game_over"};
  return keys;
}

void YRKLTLiveScoreSettingViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("比分直播设置");
  const fnd::Value stored = fnd::UserDefaults::standard().objectForKey(kRemindDicKey);
  remindDic_ = stored.isDictionary() ? stored.deepCopy() : fnd::Value::dictionary();
}

std::vector<YRKLTSwitchRowsViewController::Row> YRKLTLiveScoreSettingViewController::rows() const {
  return {{"开赛提醒", 0, true}, {"事件提醒", 1, true}, {"完赛提醒", 2, true}};
}

void YRKLTLiveScoreSettingViewController::showSettings() {
  for (const auto& cell : cells())
    if (const auto& s = cell->mySwitch())
      s->setOn(remindDic_[remindKeys()[static_cast<size_t>(s->tag())]].boolValue());
}

void YRKLTLiveScoreSettingViewController::loadUIData() {
  YRKLTSwitchRowsViewController::loadUIData();
  auto note = std::make_shared<ui::Label>(gfx::Rect{7, rowsCard()->frame().maxY() + 8, view()->bounds().width() - 14, 14});
  note->setText("您发起订单所涉及的比赛都将会被推送相关提醒。");
  note->setFont(gfx::Font::systemFont(12));
  note->setTextColor(gfx::Color::fromRGB(128, 128, 128));
  view()->addSubview(note);
}

void YRKLTLiveScoreSettingViewController::switchButtonAction(ui::Switch& sender) {
  const int64_t tag = sender.tag();
  if (tag < 0 || tag > 2) return;
  const std::string& key = remindKeys()[static_cast<size_t>(tag)];
  remindDic_.set(key, int64_t{sender.isOn() ? 1 : 0});
  remindDic_.set("isSynchro", false);
  save();
  ++pendingSaves_;
  doReqLotteryNormalData(YRKLTAccountRequests::noticeSettingsHeader(),
                         YRKLTAccountRequests::noticeSettingsChangeData(fnd::Value::dictionary({{key, sender.isOn()}})));
}

void YRKLTLiveScoreSettingViewController::save() {
  fnd::UserDefaults::standard().setObject(remindDic_.deepCopy(), kRemindDicKey);
}

void YRKLTLiveScoreSettingViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto saved = std::dynamic_pointer_cast<YRKLTInterface207SubType111>(reply);
  if (!saved) return;
  const bool ok = YRKLTRequestData::errorCode(*saved) == 0;
  std::weak_ptr<YRKLTLiveScoreSettingViewController> weak = LTPV::weakOf(*this);
  fnd::DispatchQueue::mainQueue().async([weak, ok] {
    auto self = weak.lock();
    if (!self) return;
    if (self->pendingSaves_ > 0) --self->pendingSaves_;
    // A refused change stays unsynchronised until the next change is taken.
    if (!ok || self->pendingSaves_ > 0) return;
    self->remindDic_.set("isSynchro", true);
    self->save();
  });
}

}  // namespace yrk
