#include "YRKLTSolutionAgentViewController.h"

#include <charconv>

#include "CMViewController.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKLTDrawDetailBaseViewController.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTIssueLinesReceiver.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTReSelectTheProject.h"
#include "YRKLTRequestData.h"
#include "YRKLTSharedState.h"
#include "YRKLTScreenShare.h"
#include "YRKLTSolutionLotteryResultCell.h"
#include "YRKLTSolutionViews.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSolutionAgentViewController_detail {

using gfx::Color;
constexpr Color kOrange = Color::fromRGB(250, 120, 30);

int64_t number(const std::string& text) {
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

std::string stateTitle(int64_t game) { return YRKLTUtil::isDigitalLotteryBig(game) ? "中奖情况: " : "过关情况: "; }

}  // namespace YRKLTSolutionAgentViewController_detail

namespace SAV = YRKLTSolutionAgentViewController_detail;

std::vector<YRKLTLuckyNumbers::Line> YRKLTSolutionAgentViewController::reBetLines(int64_t game,
                                                                                    const YRKLTBetDescription& bet) {
  std::vector<YRKLTLuckyNumbers::Line> out;
  if ((game != 2 && game != 4) || !bet.numbers) return out;
  const int normal = game == 2 ? 16 : 18, banker = game == 2 ? 17 : 19;
  // The plan writes a line's balls apart by "," and its areas apart by "|"; the confirmation
  // page reads balls apart by spaces and areas apart by ",". Each line bets the item's notes.
  const auto add = [&out](std::string text, uint64_t notes, int buyType) {
    for (char& c : text) c = c == ',' ? ' ' : c == '|' ? ',' : c;
    YRKLTReSelectTheProject::addIssueResultToArray(out, text, notes == 0 ? 1 : notes, buyType);
  };
  for (const auto& item : *bet.numbers) {
    if (!item) continue;
    const auto numbers = item->numberStrings();
    if (!numbers.empty()) {
      for (const auto& n : numbers) add(n, item->quntity, normal);
    } else if (!item->prevDan.empty() || !item->backDan.empty()) {
      add(game == 2 ? item->prevDan + "|" + item->prevTuo + "|" + item->backTuo
                    : item->prevDan + "|" + item->prevTuo + "|" + item->backDan + "|" + item->backTuo,
          item->quntity, banker);
    } else {
      add(item->prevTuo + "|" + item->backTuo, item->quntity, normal);
    }
  }
  return out;
}

bool YRKLTSolutionAgentViewController::isContentOpen(const YRKLTInterface208SubType1101* reply) {
  if (!reply || !reply->betDescription) return false;
  const auto& bet = *reply->betDescription;
  return bet.isCanVisit && bet.betTypeId != -1 && bet.betTypeId != 3;
}

int64_t YRKLTSolutionAgentViewController::game() const { return SAV::number(curGameTypeId_); }

void YRKLTSolutionAgentViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("方案详情");
  setShowNav(true);
}

void YRKLTSolutionAgentViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["gameTypeId"].isString()) curGameTypeId_ = arguments["gameTypeId"].str();
  if (arguments["gameTypeName"].isString()) curGameTypeName_ = arguments["gameTypeName"].str();
  if (arguments["projectId"].isString()) curProjectid_ = arguments["projectId"].str();
}

void YRKLTSolutionAgentViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  setTitle("方案 " + curProjectid_);
  const double w = ui::Screen::main().bounds().width();
  const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
  const double h = ui::Screen::main().bounds().height() - status - 44;
  std::weak_ptr<YRKLTSolutionAgentViewController> weak = sharedAs<YRKLTSolutionAgentViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock(); self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  auto shareItem = YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->barButtonAction();
      },
      "分享", kShareTag);
  // This page's share button is narrower than the bar's usual custom button, its title larger.
  if (auto share = std::dynamic_pointer_cast<ui::Button>(shareItem->customView())) {
    share->setFrame({0, 0, 46, 30});
    share->titleLabel()->setFont(gfx::Font::systemFont(16));
  }
  navigationItem().setRightBarButtonItem(shareItem);
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 231, 197));
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, w, h - 10 - 30});
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setShowsVerticalScrollIndicator(false);
  table_->setBackgroundColor(gfx::Color::fromRGB(255, 231, 197));
  table_->setDataSource(sharedAs<YRKLTSolutionAgentViewController>());
  table_->setTableDelegate(sharedAs<YRKLTSolutionAgentViewController>());
  view()->addSubview(table_);
  auto make = [&](int64_t tag, const std::string& title, const gfx::Rect& frame) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setTag(tag);
    b->setFrame(frame);
    b->setBackgroundColor(SAV::kOrange);
    b->setTitle(title);
    b->setTitleColor(gfx::Color::white());
    b->titleLabel()->setFont(gfx::Font::systemFont(16));
    b->addTarget([weak, tag](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->betAction(tag);
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(b);
    buttons_.push_back(b);
  };
  const std::string bet = curGameTypeName_ + "投注";
  if (game() == 2 || game() == 4) {
    make(kReBetTag, "继续投注本次号码", {0, h - 30, w / 2 - 1, 30});
    make(kBetTag, bet, {w / 2, h - 30, w / 2, 30});
  } else {
    make(kBetTag, bet, {0, h - 30, w, 30});
  }
  UIViewController_HUD::initHUD(*this);
  requestSolutionDetail();
}

std::shared_ptr<ui::Button> YRKLTSolutionAgentViewController::button(int64_t tag) const {
  for (const auto& b : buttons_)
    if (b->tag() == tag) return b;
  return nullptr;
}

void YRKLTSolutionAgentViewController::requestSolutionDetail() {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  if (game() == 0 || curProjectid_.empty()) return;
  const std::string user = DLUserManagement::sharedPointer()->userId();
  doReqLotteryNormalData(YRKLTRequestData::commonHeader(208),
                         fnd::Value::dictionary({{"type", game() * 1000 + 101},
                                                 {"projectid", curProjectid_},
                                                 {"userid", user.empty() ? fnd::Value() : fnd::Value(user)}}));
}

void YRKLTSolutionAgentViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  if (replies.isArray() && replies.count() > 0) {
    matchingInter3004ResponseData(replies);
    return;
  }
  std::weak_ptr<YRKLTSolutionAgentViewController> weak = sharedAs<YRKLTSolutionAgentViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    ui::ToastCenter::shared().show(kFailed);
  });
}

void YRKLTSolutionAgentViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto detail = std::dynamic_pointer_cast<YRKLTInterface208SubType1101>(reply);
  if (!detail) return;
  std::weak_ptr<YRKLTSolutionAgentViewController> weak = sharedAs<YRKLTSolutionAgentViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, detail] {
    auto self = weak.lock();
    if (!self) return;
    self->updateDetailData(detail);
    UIViewController_HUD::hideHudWithAnimation(*self, false);
  });
}

void YRKLTSolutionAgentViewController::updateDetailData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) {
  curData_ = reply;
  if (table_) table_->reloadData();
}

std::vector<std::string> YRKLTSolutionAgentViewController::rowTexts(int64_t row) const {
  std::vector<std::string> out;
  if (!curData_) return out;
  const auto& p = *curData_->projectInfo;
  if (row == 0) {
    // The base row's game and issue, its ticket state and its amount.
    const std::string name = YRKLTSolutionBaseInfoCell::getGameSubName(game());
    out.push_back(name + (p.gameName.empty() ? "" : " 第" + p.gameName + "期"));
    out.push_back(p.tName);
    if (baseInfoCell_) out.push_back(baseInfoCell_->projectAmountTitleLabel()->text() + " " + baseInfoCell_->totalAmountLabel()->text());
  } else if (row == 1) {
    out.push_back(SAV::stateTitle(game()));
    out.push_back(YRKLTSolutionLotteryResultCell::passText(*curData_));
  } else if (row == 2) {
    // As the message row shows it: the plan's message, none while the content is open.
    if (curData_->betDescription) out.push_back(YRKLTSolutionContentCell::messageFor(*curData_->betDescription));
  }
  return out;
}

std::optional<double> YRKLTSolutionAgentViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (path.row == 0) return 135.0;
  if (path.row == 1) return 44.0;
  return isContentOpen(curData_.get()) ? 30.0 : 50.0;
}

ui::TableViewCellPtr YRKLTSolutionAgentViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  static const char* ids[] = {"identifierBaseInfo", "identifierState", "identifierSolutionContent"};
  const int64_t row = std::clamp<int64_t>(path.row, 0, 2);
  if (row == 1) {
    auto state = std::dynamic_pointer_cast<YRKLTSolutionLotteryResultCell>(table.dequeueReusableCellWithIdentifier(ids[1]));
    if (!state)
      state = std::make_shared<YRKLTSolutionLotteryResultCell>(ui::TableViewCellStyle::Default, ids[1],
                                                               SAV::stateTitle(game()), 0, game());
    state->updateData(curData_);
    return state;
  }
  if (row == 0) {
    auto base = std::dynamic_pointer_cast<YRKLTSolutionBaseInfoCell>(table.dequeueReusableCellWithIdentifier(ids[0]));
    if (!base) {
      base = std::make_shared<YRKLTSolutionBaseInfoCell>(ui::TableViewCellStyle::Default, ids[0], curGameTypeName_, curGameTypeId_,
                                                         false);
      base->setCellDelegate(sharedAs<YRKLTSolutionAgentViewController>());
    }
    base->updateData(curData_, YRKLTSolutionBaseInfoCell::getServerId(static_cast<int32_t>(game())) != 0);
    baseInfoCell_ = base;
    return base;
  }
  auto content = std::dynamic_pointer_cast<YRKLTSolutionContentCell>(table.dequeueReusableCellWithIdentifier(ids[2]));
  if (!content) content = std::make_shared<YRKLTSolutionContentCell>(ui::TableViewCellStyle::Default, ids[2]);
  content->updateData(curData_);
  return content;
}

void YRKLTSolutionAgentViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  if (path.row != 2 || !isContentOpen(curData_.get())) return;
  auto page = YRKLTGameDescriptionViewController::initWithType(19);
  page->setContentUrl(curData_->url);
  YRKLTUIUtil::presentViewController(std::make_shared<ui::NavigationController>(page), *this);
}

void YRKLTSolutionAgentViewController::barButtonAction() {
  auto window = view()->window();
  if (!window) return;
  if (!share_)
    share_ = YRKLTScreenShare::create([] { return std::string(YRKLTDrawDetailBaseViewController::kShareText); },
                                      "ProductMobileWebsite");
  share_->toggle(*window);
}

void YRKLTSolutionAgentViewController::viewWillDisappear(bool animated) {
  if (share_) share_->hide();
  YRKLotteryBaseViewController::viewWillDisappear(animated);
}

void YRKLTSolutionAgentViewController::betAction(int64_t tag) {
  if (tag == kBetTag) {
    YRKLTRedirectHandler::sharedInstance().handleLocalLotteryRedirectCode(game());
    return;
  }
  if (tag == kReBetTag) doReSelectCurrentProject();
}

void YRKLTSolutionAgentViewController::doReSelectCurrentProject() {
  if (!curData_ || !curData_->betDescription || (game() != 2 && game() != 4)) return;
  const auto lines = reBetLines(game(), *curData_->betDescription);
  if (lines.empty()) return;
  const char* name = game() == 2 ? "YRKLTDoubleColorBallIssueVC" : "YRKLTBigHappyBetlIssueVC";
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains(name) || !navigationController()) return;
  auto page = registry.createAs<ui::ViewController>(name);
  auto receiver = std::dynamic_pointer_cast<YRKLTIssueLinesReceiver>(page);
  if (!receiver) return;
  receiver->creatIssueResultArrayWith(static_cast<int>(game()), 205, lines, curGameTypeId_, curGameTypeName_);
  // The confirmation page has no issue of its own yet: it asks for the one on sale a moment later.
  std::weak_ptr<ui::ViewController> weak = page;
  fnd::DispatchQueue::mainQueue().after(0.2, [weak] {
    if (auto r = std::dynamic_pointer_cast<YRKLTIssueLinesReceiver>(weak.lock())) r->requestIssueInformation();
  });
  navigationController()->pushViewController(page, true);
}

void YRKLTSolutionAgentViewController::solutionBaseInfoCellToPublish(YRKLTSolutionBaseInfoCell&) {
  if (!navigationController()) return;
  if (auto page = YRKLTSolutionBaseInfoCell::ticketSamplePage(game(), curData_.get(), curProjectid_))
    navigationController()->pushViewController(page, true);
}

void YRKLTSolutionAgentViewController::receiveLowMemoryWarning() {
  if (table_) table_->removeFromSuperview();
  table_.reset();
  baseInfoCell_.reset();
  curData_.reset();
  buttons_.clear();
  if (share_) share_->hide();
  share_.reset();
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

}  // namespace yrk
