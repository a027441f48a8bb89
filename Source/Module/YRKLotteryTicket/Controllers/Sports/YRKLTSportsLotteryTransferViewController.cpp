/*
 * Shows the chosen matches for confirmation, lets the user edit bankers, pass modes and the
 * multiple, and makes the order. A change of matches, bankers or modes goes through updateFigures,
 * which computes on a background queue and brings the result back to the main queue; a change of
 * the multiple just rewrites the texts. The match objects are shared with the list page, so marks
 * and choices altered here are altered there too. The setters must run before the view loads, as
 * loadUIData reads what they set. sendOrder refuses to work while figures are still on their way.
 */
#include "YRKLTSportsLotteryTransferViewController.h"

#include <algorithm>
#include <charconv>
#include <mutex>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSmallControls.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotteryOptimizeViewController.h"
#include "YRKLTSportsLotteryTransferCell.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTMultipleRules.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryTransferViewController_detail {

using YRKLTMultipleRules::kAtLeastOnce;
using YRKLTMultipleRules::leadingValue;
constexpr char kCellIdentifier[] = "TransferCell";
constexpr gfx::Color kText = gfx::Color::fromRGB(75, 75, 75);
// onBtnClick looks this class up by name in the registry, so this page needs no include of that
// one and works when nothing is registered under the name.
constexpr char kAgreementPage[] = "YRKLTHMProtocolViewController";

struct Makers {
  std::mutex mutex;
  YRKLTSportsLotteryTransferViewController::OptimizePageMaker optimize;
};

Makers& makers() {
  // Made on first use and never deleted, so the mutex and the maker stay usable for code that
  // still runs while the program's static objects are being destroyed.
  static Makers* m = new Makers;
  return *m;
}

gfx::Image sportsPicture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName(name);
}

}  // namespace YRKLTSportsLotteryTransferViewController_detail

namespace LTTV = YRKLTSportsLotteryTransferViewController_detail;
namespace KM = UIViewController_KeyboardManager;

YRKLTSportsLotteryTransferViewController::OptimizePageMaker YRKLTSportsLotteryTransferViewController::optimizePageMaker() {
  // The return value is copied while the lock is held, so the caller can run the maker without
  // holding the mutex.
  std::lock_guard lock(LTTV::makers().mutex);
  return LTTV::makers().optimize;
}

// loadUIData looks at the maker once, to decide whether the page gets its button, while
// optimizeCathectic reads it anew on each tap. A maker set later therefore does not add the button
// to a page already loaded.
void YRKLTSportsLotteryTransferViewController::setOptimizePageMaker(OptimizePageMaker maker) {
  std::lock_guard lock(LTTV::makers().mutex);
  LTTV::makers().optimize = std::move(maker);
}

// ---------------------------------------------------------------- opening

void YRKLTSportsLotteryTransferViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  times_ = 1;
  // An empty list is what setDefaultPassMode takes as "nothing chosen yet". It is emptied here and
  // not in loadUIData, so a rebuilt view keeps the user's modes.
  selectedPassModes_.clear();
}

YRKLTSportsLotteryTransferViewController::~YRKLTSportsLotteryTransferViewController() {
  // The keyboard manager is built in loadUIData, so a page whose view was never loaded has none to
  // take down. After a memory warning it has already been destroyed in receiveLowMemoryWarning.
  if (isViewLoaded()) KM::destroyKeyboardManager(*this);
}

void YRKLTSportsLotteryTransferViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  // The matches are handed over after the page is made: their bankers and limit are read here.
  markCount_ = 0;
  // Counted afresh from zero, because this method runs again when the view is rebuilt and adding
  // to the old count would double it. From here on, each change of a mark must move markCount_
  // with it.
  for (const auto& g : selectedGames_)
    if (g && g->mark) ++markCount_;
  // Worked out at once and without pass modes, so that toggleButtonWillSelect has a limit before
  // the first background result arrives. That result then replaces it.
  maxMarkCount_ = static_cast<int64_t>(YRKLTSportsTicket::maxMarkCount(
      YRKLTSportsTicket::Snapshot::of(gameTypeId_, static_cast<uint32_t>(serviceType_), selectedGames_, {})));
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::white());
  setTitle(pageTitle_.empty() ? "投注确认" : pageTitle_);
  navigationItem().setTitleView(YRKLTUIUtil::createTitleLabelWithTitle(title()));
  // The buttons belong to the page's view, so a strong pointer in their handlers would make the
  // page keep itself alive. act wraps a member function in a handler that does nothing once the
  // page is gone.
  std::weak_ptr<YRKLTSportsLotteryTransferViewController> weak = sharedAs<YRKLTSportsLotteryTransferViewController>();
  const auto act = [weak](void (YRKLTSportsLotteryTransferViewController::*f)()) {
    return [weak, f](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*f)();
    };
  };
  navigationItem().setLeftBarButtonItem(
      YRKLTUIUtil::createNavBackButtonWithTarget(act(&YRKLTSportsLotteryTransferViewController::closeSportsLottery)));
  // B is the top edge of the bottom bar, and the parts above are laid out from it. In a view 568
  // high B is 518: the table runs from 35 to 443, the options panel from 443 to 518 and the bar
  // from 518 to 568. A change to one height must be carried into the others.
  const double W = root.bounds().width(), B = root.bounds().height() - 50;
  const gfx::Color brown = gfx::Color::fromRGB(125, 78, 0);

  YRKLTUIUtil::ButtonLook yellow;
  yellow.font = gfx::Font::systemFont(15);
  yellow.titleColor = brown;
  yellow.bgImage = LTTV::sportsPicture("bottom_bg_yellow@2x.png");
  yellow.selectBgImage = LTTV::sportsPicture("bottom_bg_yellow_selected@2x.png");
  yellow.title = "继续选择比赛";
  auto more = YRKLTUIUtil::createButton({15, 4, W - 30, 27}, act(&YRKLTSportsLotteryTransferViewController::continueSelectGame), yellow);
  more->setBackgroundImage(yellow.selectBgImage, ui::ControlState::Highlighted);
  root.addSubview(more);

  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 35, W, B - 75 - 35});
  tableView_->setBackgroundColor(gfx::Color::white());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTSportsLotteryTransferViewController>()));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTSportsLotteryTransferViewController>()));
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(tableView_);

  // The options panel: agreement, pass modes, multiple, optimisation.
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, B - 75, W, 75});
  panel->layer()->setBorderWidth(2);
  panel->layer()->setBorderColor(gfx::Color::fromRGB(207, 207, 207));
  auto check = std::make_shared<ui::ImageView>(gfx::Rect{50, 8, 14, 14});
  check->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_check.png", YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting")));
  panel->addSubview(check);
  {
    const std::string text = "我已同意《用户合买代购协议》其中条款";
    gfx::TextAttributes base;
    base.font = gfx::Font::systemFont(12);
    base.foregroundColor = gfx::Color::fromRGB(148, 148, 148);
    gfx::AttributedString agreement(text, base);
    gfx::TextAttributes title;
    title.foregroundColor = gfx::Color::fromRGB(244, 121, 0);
    title.underline = gfx::UnderlineStyle::Single;
    // The range counts characters, not bytes: four characters stand before the title, and the
    // title with its two brackets is ten long. Change these numbers together with the text, or the
    // underline falls on the wrong words.
    agreement.addAttributes(title, {4, 10});
    auto label = std::make_shared<ui::Label>(gfx::Rect{70, 5, 220, 20});
    label->setAttributedText(agreement);
    panel->addSubview(label);
    YRKLTUIUtil::ButtonLook clear;
    clear.backColor = gfx::Color::clear();
    // A see-through button laid over the label takes the tap for the agreement title. It is added
    // after the label, so it lies on top, and it is wider than the title to make it easier to hit.
    auto link = YRKLTUIUtil::createButton({90, 5, 180, 20}, act(&YRKLTSportsLotteryTransferViewController::onBtnClick), clear);
    link->setIdentifier("agreement");
    panel->addSubview(link);
  }
  YRKLTUIUtil::ButtonLook plain;
  plain.title = "选择过关方式";
  plain.font = gfx::Font::systemFont(15);
  plain.titleColor = LTTV::kText;
  plain.backColor = gfx::Color::fromRGB(240, 240, 240);
  selectPassModeButton_ = YRKLTUIUtil::createButton({5, 35, 100, 25},
                                                    act(&YRKLTSportsLotteryTransferViewController::showPassModeView), plain);
  selectPassModeButton_->layer()->setBorderWidth(1);
  selectPassModeButton_->layer()->setBorderColor(gfx::Color::fromRGB(226, 226, 226));
  selectPassModeButton_->layer()->setCornerRadius(3);
  panel->addSubview(selectPassModeButton_);
  panel->addSubview(YRKLTUIUtil::createLabelWithFrame({115, 35, 20, 25}, "投", LTTV::kText, gfx::Font::systemFont(15)));
  // The field's ground is drawn by its own layer: a picture view inside it would lie over the text.
  // A view rebuilt after a memory warning shows the multiple the figures use.
  textField_ = YRKLTUIUtil::createTextField({135, 35, 70, 25}, std::to_string(times_), gfx::Font::systemFont(15), LTTV::kText,
                                            gfx::Image());
  textField_->setBackgroundColor(gfx::Color::white());
  textField_->layer()->setCornerRadius(3);
  textField_->setTextAlignment(gfx::TextAlignment::Center);
  textField_->setKeyboardType(ui::KeyboardType::NumberPad);
  textField_->layer()->setBorderWidth(1);
  textField_->layer()->setBorderColor(gfx::Color::fromRGB(207, 207, 207));
  textField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<YRKLTSportsLotteryTransferViewController>()));
  panel->addSubview(textField_);
  panel->addSubview(YRKLTUIUtil::createLabelWithFrame({208, 35, 15, 25}, "倍", LTTV::kText, gfx::Font::systemFont(15)));
  // The button needs both one of these three game types and an installed maker. The lock is held
  // just for the look at the maker and is released before the button is built.
  bool canOptimize = gameTypeId_ == 121 || gameTypeId_ == 127 || gameTypeId_ == 128;
  {
    std::lock_guard lock(LTTV::makers().mutex);
    canOptimize = canOptimize && LTTV::makers().optimize != nullptr;
  }
  if (canOptimize) {
    YRKLTUIUtil::ButtonLook optimize = yellow;
    optimize.title = "优化投注";
    optimizeButton_ = YRKLTUIUtil::createButton({W - 75, 35, 70, 25},
                                                act(&YRKLTSportsLotteryTransferViewController::optimizeCathectic), optimize);
    panel->addSubview(optimizeButton_);
  }
  // With a flexible top margin the panel, like the bar below, stays at the bottom edge when the
  // view changes height. The table has the flexible height and takes up the difference.
  panel->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  root.addSubview(panel);

  // The bottom bar.
  bottomView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, B, W, 50});
  bottomView_->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  bottomView_->setUserInteractionEnabled(true);
  YRKLTUIUtil::ButtonLook bar;
  bar.font = gfx::Font::boldSystemFont(16);
  bar.title = "合买";
  bar.titleColor = gfx::Color::fromRGB(95, 95, 95);
  bottomView_->addSubview(
      YRKLTUIUtil::createButton({5, 7.5, 60, 35}, act(&YRKLTSportsLotteryTransferViewController::togetherBuy), bar));
  bar.title = "付款";
  bar.titleColor = gfx::Color::fromRGB(226, 8, 7);
  bottomView_->addSubview(
      YRKLTUIUtil::createButton({W - 65, 7.5, 60, 35}, act(&YRKLTSportsLotteryTransferViewController::payment), bar));
  const gfx::Color sep = gfx::Color::fromRGB(183, 183, 183);
  bottomView_->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({70, 0, 1, 50}, sep));
  bottomView_->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({W - 70, 0, 1, 50}, sep));
  costLayer_ = YRKLTUIUtil::createTextLayerWithFrame({70, 5, W - 140, 20}, "", 14, gfx::Color::fromRGB(95, 95, 95));
  costLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  bonusLayer_ = YRKLTUIUtil::createTextLayerWithFrame({70, 25, W - 140, 20}, "", 12, gfx::Color::fromRGB(130, 130, 130));
  bonusLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  bottomView_->layer()->addSublayer(costLayer_);
  bottomView_->layer()->addSublayer(bonusLayer_);
  bottomView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  root.addSubview(bottomView_);

  // The number pad has no return key: a tap outside the field ends the editing, and the page
  // rides up with the pad so that the bar stays in sight.
  KM::destroyKeyboardManager(*this);
  // The manager has to exist before it is configured and before the field is added. The call above
  // drops one left from an earlier view, so two never serve the same page.
  KM::buildKeyboardManager(*this, view());
  KM::setTouchOutsideDisappearKeyboard(*this, true);
  KM::setAutoAdjustKeyboardHeight(*this, false);
  KM::addTextFieldToManager(*this, textField_);

  // These calls come last because they write to the layers and the button made above. updateInfo
  // shows the figures held so far, and setDefaultPassMode then starts a new calculation if there
  // is a pass mode to calculate with.
  updateInfo();
  setDefaultPassMode();
}

void YRKLTSportsLotteryTransferViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  // Giving up the focus ends the editing, so textFieldDidEndEditing takes over the typed multiple
  // before the page goes out of sight. When backToMatchListWithIndexPath has set
  // forceCloseKeyBoard_, that step is skipped.
  if (textField_) textField_->resignFirstResponder();
  KM::setSelectedTextField(*this, nullptr);
  ui::ToastCenter::shared().clear();
}

void YRKLTSportsLotteryTransferViewController::receiveLowMemoryWarning() {
  YRKLTSportsConfirmationBaseViewController::receiveLowMemoryWarning();
  KM::destroyKeyboardManager(*this);
  // The view goes: an open sheet goes with it (its choice is already kept), and the cover and
  // its button are made again on the next opening.
  passModeView_.reset();
  // Without this reset showPassModeView would return at its first check, and the sheet could not
  // be opened again on the rebuilt view.
  isDisplayingPassModeView_ = false;
  overlay_.reset();
  closePassModeBtn_.reset();
}

void YRKLTSportsLotteryTransferViewController::onBtnClick() {
  if (textField_) textField_->resignFirstResponder();
  // The agreement page comes with the joint purchases; without it the tap only ends the editing.
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(LTTV::kAgreementPage);
  if (page && navigationController()) navigationController()->pushViewController(page, true);
}

void YRKLTSportsLotteryTransferViewController::setDefaultPassMode() {
  // A mode is put in only where none is chosen, so a rebuilt view keeps the user's choice. If the
  // ticket has no default either, the list stays empty, no calculation starts, and validate later
  // asks the user to choose.
  if (selectedPassModes_.empty()) {
    if (auto mode = YRKLTSportsTicket::defaultPassMode(selectedGames_.size(), static_cast<uint32_t>(serviceType_), gameTypeId_))
      selectedPassModes_.push_back(mode);
  }
  updatePassModeButton();
  if (!selectedPassModes_.empty()) updateFigures();
}

// ---------------------------------------------------------------- figures

void YRKLTSportsLotteryTransferViewController::updateFigures() {
  // Each update gets its own number, and a result is used only if its number is still the newest.
  // If two quick changes get 5 and 6, the result of 5 finds 6 pending and is dropped, whichever of
  // the two finishes first.
  const uint64_t generation = ++pendingGeneration_;
  auto snapshot = YRKLTSportsTicket::Snapshot::of(gameTypeId_, static_cast<uint32_t>(serviceType_), selectedGames_,
                                                  selectedPassModes_);
  // A calculation still running does not keep a closed page alive. The pointer is locked on the
  // main queue and not in the background part, so the page cannot be destroyed on a worker thread
  // by this code.
  std::weak_ptr<YRKLTSportsLotteryTransferViewController> weak = sharedAs<YRKLTSportsLotteryTransferViewController>();
  fnd::DispatchQueue::globalQueue().async([weak, generation, snapshot = std::move(snapshot)]() mutable {
    // The worker touches nothing but the snapshot, which is moved into compute; the lambda is
    // mutable for that reason. The result travels in a shared pointer, so passing it to the main
    // queue copies no figures.
    auto figures = std::make_shared<YRKLTSportsTicket::Figures>(YRKLTSportsTicket::compute(std::move(snapshot)));
    fnd::DispatchQueue::mainQueue().async([weak, generation, figures] {
      auto self = weak.lock();
      // A later change is on its way: its figures replace these.
      if (!self || generation != self->pendingGeneration_) return;
      // From here until the next change both numbers are equal, which means that the figures shown
      // belong to the ticket as it stands.
      self->appliedGeneration_ = generation;
      // The modes the ticket no longer offers go; the list may have been edited since only by
      // a change that started a later update, so the kept list is the answer for this one.
      self->selectedPassModes_ = figures->validPassModes;
      // The limit depends on matches and modes, so it comes with each result.
      // toggleButtonWillSelect uses the new value from the next tap on.
      self->maxMarkCount_ = static_cast<int64_t>(figures->maxMarkCount);
      self->note_ = figures->notes;
      self->minBonus_ = figures->minBonus;
      self->maxBonus_ = figures->maxBonus;
      self->updatePassModeButton();
      self->updateInfo();
    });
  });
}

// The number of bets and the bonuses are kept for a multiple of one, and times_ is applied when
// the texts are made. A new multiple therefore needs this call and no new calculation. The null
// checks let it run while no view is built.
void YRKLTSportsLotteryTransferViewController::updateInfo() {
  if (costLayer_) costLayer_->setString(YRKLTSportsTicket::costText(note_, times_));
  if (bonusLayer_) bonusLayer_->setString(YRKLTSportsTicket::bonusText(minBonus_, maxBonus_, times_));
}

void YRKLTSportsLotteryTransferViewController::updatePassModeButton() {
  if (selectPassModeButton_) selectPassModeButton_->setTitle(YRKLTSportsTicket::passModeTitle(selectedPassModes_));
}

// ---------------------------------------------------------------- rows

int64_t YRKLTSportsLotteryTransferViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(selectedGames_.size());
}

ui::TableViewCellPtr YRKLTSportsLotteryTransferViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                     const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(
      table.dequeueReusableCellWithIdentifier(LTTV::kCellIdentifier));
  if (!cell) {
    cell = std::make_shared<YRKLTSportsLotteryTransferCell>(
        ui::TableViewCellStyle::Default, LTTV::kCellIdentifier,
        std::static_pointer_cast<ToggleButtonDelegate>(sharedAs<YRKLTSportsLotteryTransferViewController>()));
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setGameTypeId(gameTypeId_);
    if (ip.row == 0)
      cell->contentView()->addSubview(YRKLTUIUtil::createView({0, 0, view()->bounds().width(), 1},
                                                              gfx::Color::fromRGB(226, 226, 226)));
  }
  // A row outside the list gets a cell without a match instead of a read past the end of the list.
  if (ip.row >= 0 && static_cast<size_t>(ip.row) < selectedGames_.size()) {
    cell->setEntity(selectedGames_[static_cast<size_t>(ip.row)]);
    // A reused row shows the mark of its new match.
    if (cell->markButton()) cell->markButton()->setSelected(selectedGames_[static_cast<size_t>(ip.row)]->mark);
  }
  return cell;
}

std::optional<double> YRKLTSportsLotteryTransferViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                        const ui::IndexPath& ip) {
  // A fixed height answers for a row that is not in the list. For the others the height follows
  // from the options chosen on the match, so a match with more of them can take a taller row.
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= selectedGames_.size()) return 38;
  return YRKLTSportsLotteryTransferCell::heightForTransferCellWithCathectic(*selectedGames_[static_cast<size_t>(ip.row)]->cathectic);
}

void YRKLTSportsLotteryTransferViewController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle style,
                                                                  const ui::IndexPath& ip) {
  // The negative case is dropped before the cast to an unsigned type; deleteRow checks the upper
  // end itself.
  if (style == ui::TableViewCellEditingStyle::Delete && ip.row >= 0) deleteRow(static_cast<size_t>(ip.row));
}

void YRKLTSportsLotteryTransferViewController::deleteRow(size_t row) {
  if (row >= selectedGames_.size()) return;
  const auto game = selectedGames_[row];
  // The mark and the count go down together, so that markCount_ stays equal to the number of
  // marked matches still on the ticket.
  if (game->mark) {
    game->mark = false;
    --markCount_;
  }
  // The list shares the match: it is no longer chosen there either.
  for (const auto& play : game->cathectic->allCathecticItems()) {
    const auto* items = game->cathectic->cathecticItemsWithType(play);
    // The items are removed while walking a copy, because removeCathecticItem changes the list
    // that the pointer refers to. A play without a list gives an empty copy and is passed over.
    const YRKLTCathecticList copy = items ? *items : YRKLTCathecticList{};
    for (const auto& item : copy) game->cathectic->removeCathecticItem(item);
  }
  // The match leaves the list before the table is told. The table asks numberOfRowsInSection again
  // while deleting, and the count it gets must already be one lower.
  selectedGames_.erase(selectedGames_.begin() + static_cast<std::ptrdiff_t>(row));
  if (tableView_) tableView_->deleteRowsAtIndexPaths({{0, static_cast<int64_t>(row)}});
  // With one match fewer some chosen modes may no longer be possible, such as "3串1" when two
  // matches are left. The result carries the modes that remain valid, and they replace the chosen
  // ones.
  updateFigures();
}

// A tap on a row leaves the page and hands the match's place in the list to the delegate. As with
// every way back through backToMatchListWithIndexPath, the bankers are cleared.
void YRKLTSportsLotteryTransferViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= selectedGames_.size()) return;
  backToMatchListWithIndexPath(selectedGames_[static_cast<size_t>(ip.row)]->indexPath);
}

// ---------------------------------------------------------------- bankers

bool YRKLTSportsLotteryTransferViewController::toggleButtonWillSelect(ToggleButton&, bool willSelect, const fnd::Value&) {
  // Taking a banker off is always allowed; setting one needs room below the limit. With a limit of
  // 1 the first is accepted and the second brings the alert, and with a limit of 0 none can be
  // set.
  if (!willSelect || markCount_ < maxMarkCount_) return true;
  showAlterWith(fnd::format("最大可设置胆数:%d", static_cast<int>(maxMarkCount_)), "确定", "", kMarkAlertTag);
  return false;
}

void YRKLTSportsLotteryTransferViewController::toggleButtonDidSelect(ToggleButton&, bool selected,
                                                                     const fnd::Value& userInfo) {
  const std::string id = userInfo.isString() ? userInfo.str() : std::string();
  for (const auto& g : selectedGames_) {
    // The match is found by its id, as the button knows no row. One whose mark already has the
    // reported state is passed over, so a repeated report neither moves the count twice nor starts
    // another calculation.
    if (g->gameMatchId != id || g->mark == selected) continue;
    g->mark = selected;
    markCount_ += selected ? 1 : -1;
    updateFigures();
    return;
  }
}

// ---------------------------------------------------------------- the sheet

void YRKLTSportsLotteryTransferViewController::showPassModeView() {
  if (isDisplayingPassModeView_ || !view()) return;
  auto& root = *view();
  // The bar takes no touches while the sheet rises.
  if (bottomView_) bottomView_->setUserInteractionEnabled(false);
  const double W = root.bounds().width(), H = root.bounds().height();
  // The sheet gets the current modes, the number of matches and bankers, and the play types on the
  // ticket. The banker count is held at zero or more before the cast, since a negative one would
  // turn into a huge unsigned number.
  passModeView_ = YRKLTPassModeView::make(
      selectedPassModes_, selectedGames_.size(), static_cast<uint64_t>(std::max<int64_t>(0, markCount_)),
      YRKLTSportsTicket::currentTypes(
          YRKLTSportsTicket::Snapshot::of(gameTypeId_, static_cast<uint32_t>(serviceType_), selectedGames_, {})),
      H - 50 - 70);
  passModeView_->setDelegate(std::static_pointer_cast<YRKLTPassModeViewDelegate>(sharedAs<YRKLTSportsLotteryTransferViewController>()));
  // With no content there is nothing to raise, so the steps taken so far are undone. The bar must
  // get its touches back here, because the animation that normally does it never starts.
  if (!passModeView_->contentView()) {
    passModeView_.reset();
    if (bottomView_) bottomView_->setUserInteractionEnabled(true);
    return;
  }
  std::weak_ptr<YRKLTSportsLotteryTransferViewController> weak = sharedAs<YRKLTSportsLotteryTransferViewController>();
  // The cover and the close button are made once and used again for later openings. The cover
  // stops 45 above the bar, leaving a strip for the button: in a view 568 high it ends at 473, the
  // button spans 479 to 504 and the bar begins at 518.
  if (!overlay_) {
    // The lottery's dimming cover (black at half opacity); a tap on it closes the sheet.
    auto cover = std::make_shared<ui::Button>(gfx::Rect{0, 0, W, H - 50 - 45});
    cover->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.5));
    cover->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->dismissPassModeView();
    }, ui::ControlEvents::TouchUpInside);
    overlay_ = cover;
    YRKLTUIUtil::ButtonLook close;
    close.title = "收  起";
    close.font = gfx::Font::systemFont(15);
    close.titleColor = gfx::Color::fromRGB(113, 87, 51);
    close.backColor = gfx::Color::fromRGB(240, 240, 240);
    // The sheet closes as soon as the finger touches "收  起".
    closePassModeBtn_ = YRKLTUIUtil::createButton({5, H - 50 - 45 + 6, 100, 25}, nullptr, close);
    closePassModeBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->dismissPassModeView();
    }, ui::ControlEvents::TouchDown);
    closePassModeBtn_->layer()->setBorderWidth(1);
    closePassModeBtn_->layer()->setBorderColor(gfx::Color::fromRGB(226, 226, 226));
    closePassModeBtn_->layer()->setCornerRadius(3);
  }
  // Both views are reused and may carry the alpha of an earlier opening or closing, so the fade-in
  // starts from a known value.
  overlay_->setAlpha(0);
  closePassModeBtn_->setAlpha(0);
  root.addSubview(overlay_);
  root.addSubview(closePassModeBtn_);
  ui::View::animate(0.8, [overlay = overlay_, close = closePassModeBtn_] {
    overlay->setAlpha(1);
    close->setAlpha(1);
  });
  const auto content = passModeView_->contentView();
  // Added after the cover, so the sheet lies above it and a tap on a mode reaches the sheet
  // instead of closing it.
  root.addSubview(content);
  const double h = content->frame().height();
  isDisplayingPassModeView_ = true;
  // The sheet rises in two moves. With H 568 and a sheet 200 high, the first ends at y 303 and the
  // second, 30 points higher, at 273, where the sheet's lower edge meets the lower edge of the
  // cover at 473.
  ui::View::animate(0.3, [content, H, h] {
    gfx::Rect f = content->frame();
    content->setFrame({f.x(), H - 50 - h - 15, f.width(), f.height()});
  }, [content, H, h, weak](bool) {
    ui::View::animate(0.1, [content, H, h] {
      gfx::Rect f = content->frame();
      content->setFrame({f.x(), H - 50 - h - 45, f.width(), f.height()});
    }, [weak](bool) {
      // The bar takes touches again after the second move. This looks up the page and not the
      // sheet, so it also happens when the sheet was closed in the meantime.
      if (auto self = weak.lock(); self && self->bottomView_) self->bottomView_->setUserInteractionEnabled(true);
    });
  });
}

void YRKLTSportsLotteryTransferViewController::passModeViewDidChangePassMode(YRKLTPassModeView&,
                                                                             const std::vector<LotteryPassModePtr>& modes) {
  // The choice is taken over with each tap on the sheet, so the button title and the figures in
  // the bar follow while the sheet is still open.
  selectedPassModes_ = modes;
  updatePassModeButton();
  updateFigures();
}

void YRKLTSportsLotteryTransferViewController::dismissPassModeView() {
  // The cover, the close button and optimizeCathectic all call this. With no sheet open it does
  // nothing, so callers need not ask first.
  if (!isDisplayingPassModeView_ || !passModeView_) return;
  selectedPassModes_ = passModeView_->selectedPassModes();
  updatePassModeButton();
  updateFigures();
  // Local pointers keep the views for the fade, while the members are reset at once. Since the
  // flag is already cleared, a new sheet can be opened during the half second that the old one
  // needs to vanish.
  auto content = passModeView_->contentView();
  auto overlay = overlay_;
  auto close = closePassModeBtn_;
  isDisplayingPassModeView_ = false;
  passModeView_.reset();
  std::weak_ptr<YRKLTSportsLotteryTransferViewController> weak = sharedAs<YRKLTSportsLotteryTransferViewController>();
  ui::View::animate(0.5, [content, overlay, close] {
    content->setAlpha(0);
    if (overlay) overlay->setAlpha(0);
    if (close) close->setAlpha(0);
  }, [content, overlay, close, weak](bool) {
    content->removeFromSuperview();
    // A sheet opened meanwhile has the cover and its button again (they are made once).
    auto self = weak.lock();
    if (self && self->isDisplayingPassModeView_) return;
    if (overlay) overlay->removeFromSuperview();
    if (close) close->removeFromSuperview();
  });
}

// ---------------------------------------------------------------- the multiple

bool YRKLTSportsLotteryTransferViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  const std::string& text = field.text();
  // The range counts characters while the string is cut by bytes, so both ends are converted
  // first.
  const size_t from = fnd::text::utf8Offset(text, range.location), to = fnd::text::utf8Offset(text, range.location + range.length);
  // This is the text as it would be after the edit. In a field showing "12", replacing the second
  // character with "5" gives "1" + "5" + "", so "15" is judged. The min keeps substr from throwing
  // when the range ends past the text.
  const std::string wouldBe = text.substr(0, from) + replacement + text.substr(std::min(to, text.size()));
  const TypedMultiple typed = takeTypedMultiple(wouldBe, static_cast<int64_t>(note_));
  if (typed.verdict == MultipleVerdict::Taken) return true;
  if (typed.verdict == MultipleVerdict::TooManyTimes) {
    // The field shows the largest multiple; it is taken now only when its order fits (else when
    // the editing ends, and payment refuses it).
    field.setText(std::to_string(kMaxTimes));
    if (typed.largestFits) {
      multipleTaken(kMaxTimes);
    }
  }
  // The field must not make the edit itself: either the old text stays, or the largest multiple
  // was just written and the typed character would be added to it.
  return false;
}

void YRKLTSportsLotteryTransferViewController::textFieldDidEndEditing(ui::TextField& field) {
  // The page is being left through backToMatchListWithIndexPath, so an unfinished entry must bring
  // up no message and change nothing.
  if (forceCloseKeyBoard_) return;
  if (LTTV::leadingValue(field.text()) <= 0) {
    toast(LTTV::kAtLeastOnce, 3);
    field.setText("1");
  }
  // Read again from the field, because the branch above may have replaced its text. An entry of
  // "0" becomes "1", and times_ is then 1.
  times_ = LTTV::leadingValue(field.text());
  updateInfo();
}

bool YRKLTSportsLotteryTransferViewController::validateTimesInput(int64_t value, bool needReset) {
  // A negative value is judged as "0", so the judging function never sees a minus sign. The number
  // of bets goes in as well, since the verdict concerns the order and not the multiple alone.
  const TypedMultiple typed = judgeMultiple(std::to_string(std::max<int64_t>(0, value)), static_cast<int64_t>(note_));
  toastRefusal(typed.verdict);
  // With needReset the field is set to the largest multiple after a refusal for too many times.
  // validate and optimizeCathectic pass false and leave the typed text as it is.
  if (typed.verdict == MultipleVerdict::TooManyTimes && needReset && textField_)
    textField_->setText(std::to_string(kMaxTimes));
  return typed.verdict == MultipleVerdict::Taken;
}

// ---------------------------------------------------------------- sending

bool YRKLTSportsLotteryTransferViewController::validate() {
  // The checks run in order and stop at the first that fails, so the user gets one message at a
  // time. The multiple comes last, because judging it needs the number of bets, which depends on
  // the matches and modes.
  if (static_cast<int64_t>(selectedGames_.size()) < minAllowSelectedGame_) {
    toast(fnd::format("请至少选择%d场比赛", static_cast<int>(minAllowSelectedGame_)), 2);
    return false;
  }
  if (selectedPassModes_.empty()) {
    toast("请选择过关方式", 2);
    // The sheet is opened along with the message, so the user can choose right away and then tap
    // the button again.
    showPassModeView();
    return false;
  }
  if (times_ < 1) {
    toast(LTTV::kAtLeastOnce, 3);
    return false;
  }
  return validateTimesInput(times_, false);
}

void YRKLTSportsLotteryTransferViewController::sendOrder(int64_t buyType) {
  // The figures of the last change must be in before an order is made of them.
  if (figuresPending() || !validate()) return;
  // Ending the editing runs textFieldDidEndEditing, which can still set times_. The order below
  // reads times_ and so has to be made after this.
  if (textField_) textField_->resignFirstResponder();
  int64_t statistic;
  // A buyType of 1 comes from togetherBuy and 0 from payment. The number chosen here goes to the
  // operation record and not into the order: service 202 gives 4553 for a joint purchase and 4614
  // for a payment.
  if (buyType == 1) {
    switch (serviceType_) {
      case 201: statistic = 4547; break;
      case 202: statistic = 4553; break;
      case 101: statistic = 4555; break;
      case 102: statistic = 4557; break;
      default: statistic = 4541;
    }
  } else {
    statistic = serviceType_ == 201 ? 4616 : 4614;
  }
  YRKCommonRequestModule::sharedInstance().addOperationItem(statistic);
  // The bets for a multiple of one and the multiple itself are handed over as separate values, so
  // note_ must not already contain times_.
  auto order = YRKLTSportsLotteryUtil::orderDataForGameTypeId(
      gameTypeId_, std::nullopt, std::nullopt, selectedGames_, selectedPassModes_,
      static_cast<uint64_t>(std::max<int64_t>(0, markCount_)), static_cast<uint32_t>(note_), static_cast<uint32_t>(times_));
  jumpToNextPayController(order, serviceType_, buyType, sharedAs<ui::ViewController>());
}

void YRKLTSportsLotteryTransferViewController::togetherBuy() { sendOrder(1); }
void YRKLTSportsLotteryTransferViewController::payment() { sendOrder(0); }

void YRKLTSportsLotteryTransferViewController::optimizeCathectic() {
  // The field is judged here and not times_, because the user may still be typing when the button
  // is tapped.
  if (textField_ && !validateTimesInput(LTTV::leadingValue(textField_->text()), false)) return;
  if (static_cast<int64_t>(selectedGames_.size()) < minAllowSelectedGame_) {
    toast(fnd::format("请至少选择%d场比赛", static_cast<int>(minAllowSelectedGame_)), 2);
    return;
  }
  if (selectedPassModes_.empty()) {
    toast("请选择过关方式", 2);
    showPassModeView();
    return;
  }
  if (markCount_ > 0) return toast("优化投注不允许设胆", 3);
  // The limits themselves are still allowed: 1000 bets pass and 1001 do not, and in the next check
  // 8 matches pass and 9 do not.
  if (note_ > 1000) return toast("单倍优化注数不能超过1000注", 3);
  if (selectedGames_.size() >= 9) return toast("最多只能选择8场比赛进行优化投注", 3);
  OptimizePageMaker maker;
  {
    std::lock_guard lock(LTTV::makers().mutex);
    // Copied out so that the maker runs without the lock. The mutex is not recursive, and a maker
    // that called optimizePageMaker or setOptimizePageMaker under it would lock up.
    maker = LTTV::makers().optimize;
  }
  // Closing the sheet first takes its last choice into selectedPassModes_, which is handed to the
  // maker below. If no maker is set or it returns no page, the user stays here with the sheet
  // closed.
  dismissPassModeView();
  if (textField_) textField_->resignFirstResponder();
  YRKCommonRequestModule::sharedInstance().addOperationItem(4540);
  if (auto page = maker ? maker(selectedGames_, selectedPassModes_, gameTypeId_) : nullptr)
    if (navigationController()) navigationController()->pushViewController(page, true);
}

// ---------------------------------------------------------------- leaving

void YRKLTSportsLotteryTransferViewController::clearMarkData() {
  // The list page shares these matches, so a mark left on would still be there when the ticket is
  // opened again. No new figures are started, as the page is about to go.
  for (const auto& g : selectedGames_) g->mark = false;
  markCount_ = 0;
}

void YRKLTSportsLotteryTransferViewController::backToMatchListWithIndexPath(std::optional<YRKLTIndexPath> indexPath) {
  if (markCount_ > 0) clearMarkData();
  // Set before the field gives up the focus, because that step calls textFieldDidEndEditing, which
  // checks this flag.
  forceCloseKeyBoard_ = true;
  if (textField_) textField_->resignFirstResponder();
  if (navigationController()) navigationController()->popViewController(true);
  // The delegate is told after the pop has begun. It gets the place of the tapped match, or
  // nothing when the user simply goes on choosing.
  if (delegate_) delegate_(indexPath);
}

void YRKLTSportsLotteryTransferViewController::continueSelectGame() { backToMatchListWithIndexPath(std::nullopt); }

void YRKLTSportsLotteryTransferViewController::multipleTaken(int64_t value) {
  // Only the multiple changes, so the figures already held stay valid and the texts are rewritten
  // without a calculation.
  times_ = value;
  updateInfo();
}

void YRKLTSportsLotteryTransferViewController::resignMultipleFields() {
  if (textField_) textField_->resignFirstResponder();
}

// ---------------------------------------------------------------- installing

void YRKLTSportsTransferPages::install() {
  // The optimisation page is installed before confirmation pages can be opened through the maker
  // below, since loadUIData decides once whether to show the "优化投注" button.
  YRKLTSportsOptimizePages::install();
  YRKLTSportsLotteryBaseViewController::setTransferPageMaker(
      [](const std::vector<YRKLTSportsEntityPtr>& games, int64_t gameTypeId, uint32_t serviceType, int64_t least,
         const std::string& title, YRKLTSportsLotteryBaseViewController& list) -> ui::ViewControllerPtr {
        auto page = CMViewController::create<YRKLTSportsLotteryTransferViewController>();
        // The page gets its values before it is returned and shown, because loadUIData builds the
        // title, the rows and the banker limit from them.
        page->setGameTypeId(static_cast<int32_t>(gameTypeId));
        page->setServiceType(static_cast<int32_t>(serviceType));
        page->setMinAllowSelectedGame(least);
        page->setPageTitle(title);
        page->setSelectedGames(games);
        // The callback outlives this call, so it must not hold the list reference. With a weak
        // pointer a list page that is already gone is simply not told.
        std::weak_ptr<YRKLTSportsLotteryBaseViewController> weak = list.sharedAs<YRKLTSportsLotteryBaseViewController>();
        page->setDelegate([weak](std::optional<YRKLTIndexPath> indexPath) {
          if (auto l = weak.lock()) l->transferControllerWillBack(indexPath);
        });
        return page;
      });
}

}  // namespace yrk
