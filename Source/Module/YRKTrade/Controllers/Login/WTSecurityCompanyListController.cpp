/*
 * Turns the flat broker list into two letter-keyed maps, shows one of them in a table, and routes
 * a tapped broker by its property 5 to a login, registration, alert or web page. The request
 * object made in initExtendedData has to exist before loadUIData, which builds the views and then
 * sends the list request through it. List data enters through initDataWithSecurityComplistList;
 * showGroup then points shown_ at one map and derives sortedLetterData_ from it, and the table
 * callbacks read both. isDoSearch_ switches those callbacks from the letter list to the text of
 * the search field. Brokers that need trade server addresses go through getSecurityAddressList and
 * end in processCellPhoneRegist, either directly or by way of requestSeverListSuccess.
 */
#include "WTSecurityCompanyListController.h"

#include <algorithm>
#include <cmath>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData1003.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTNetViewController.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKMarketDataInterface.h"
#include "YRKProjectContext.h"
#include "YRKSegmentControl.h"
#include "YRKSocketDataRequest.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_security_company_list_detail {

namespace HUD = UIViewController_HUD;
// loadUIData registers the cell class under this identifier and cellForRowAtIndexPath dequeues
// with it, so both must use the same one.
constexpr char kCellId[] = "BrokerCell";
constexpr double kStatusBarHeight = 20;

// The first property 5 of a broker, if any.
std::optional<int8_t> property5(const YRKSecurityListItem& broker) {
  for (const auto& p : broker.extendPropertyData())
    if (p && p->propertyNo() == 5) return p->propertyVal();
  // No value is different from a value of 0: the caller drops a broker without property 5 but puts
  // one with 0 into the A-share group.
  return std::nullopt;
}

// The result is the map key and keeps the case the list delivers. getFirstLetter upper-cases the
// search text, so a search match relies on upper-case keys.
std::string letterOf(const YRKSecurityListItem& broker) {
  return std::string(1, static_cast<char>(broker.firstLetter()));
}

// Changes ASCII letters only; the bytes of multi-byte UTF-8 characters lie outside a to z and pass
// through unaltered.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Moves the table when the advertisement shows or hides. The page owns this object through
// adLayout_, so the pointer back to the page is weak; a strong one would form a cycle and neither
// would be released.
class AdvertLayout : public AdvertisementViewDelegate {
 public:
  explicit AdvertLayout(std::weak_ptr<WTSecurityCompanyListController> page) : page_(std::move(page)) {}
  void AdvertisementViewWillShow(AdvertisementView& view) override {
    // Recorded even when place returns early because there is no table yet. loadUIData reads it
    // afterwards to choose the table's first position.
    shown_ = true;
    // loadUIData puts the advertisement at y 45, so height + 55 leaves 10 points below it: a
    // height of 70 ends at 115 and the table starts at 125.
    if (auto page = page_.lock()) place(*page, view.frame().height() + 55, false);
  }
  void AdvertisementViewWillHide(AdvertisementView&) override {
    shown_ = false;
    if (auto page = page_.lock()) place(*page, kTableTop, true);
  }
  // The advertisement has said it shows (and not yet that it hides).
  bool shown() const { return shown_; }
  static void place(WTSecurityCompanyListController& page, double top, bool animated) {
    auto table = page.securityCompanyTable();
    if (!table || !page.isViewLoaded()) return;
    // The bottom edge stays at the bottom of the page: with a page height of 500, a top of 50
    // gives a height of 450 and a top of 125 gives 375.
    const gfx::Rect frame{0, top, page.view()->bounds().width(), page.view()->bounds().height() - top};
    if (animated)
      ui::View::animate(0.5, [&] { table->setFrame(frame); });
    else
      table->setFrame(frame);
    // The strip keeps its own width, lines up with the table's right edge and takes the same
    // vertical span, so that its letters are centred against the visible table. It is set outside
    // the animation block.
    if (auto strip = page.sectionIndexView()) strip->setFrame({frame.maxX() - strip->frame().width(), frame.minY(),
                                                               strip->frame().width(), frame.height()});
    table->reloadData();
  }
  static constexpr double kTableTop = 50;

 private:
  std::weak_ptr<WTSecurityCompanyListController> page_;
  bool shown_ = false;
};

// The letters of the shown group down the table's right edge; a touch on one (or a finger moved
// along them) shows that letter's section at the top.
class SectionIndexStrip : public ui::View {
 public:
  static constexpr double kWidth = 20;
  static constexpr double kLetterHeight = 16;

  explicit SectionIndexStrip(const gfx::Rect& frame) : ui::View(frame) {}
  void setTable(const std::shared_ptr<ui::TableView>& table) { table_ = table; }
  // Rebuilds the labels from scratch. A label's position in labels_ is the section index that
  // follow sends to the table, so the titles must come in section order.
  void setTitles(const std::vector<std::string>& titles) {
    for (const auto& label : labels_) label->removeFromSuperview();
    labels_.clear();
    for (const auto& title : titles) {
      // An empty frame is enough here; layoutSubviews places the labels once setNeedsLayout has
      // asked for it.
      auto label = std::make_shared<ui::Label>(gfx::Rect{});
      label->setText(title);
      label->setFont(gfx::Font::boldSystemFont(11));
      label->setTextColor(gfx::Color::fromRGB(0, 122, 255));
      label->setTextAlignment(gfx::TextAlignment::Center);
      addSubview(label);
      labels_.push_back(label);
    }
    setHidden(titles.empty());
    setNeedsLayout();
  }
  void layoutSubviews() override {
    ui::View::layoutSubviews();
    const double top = firstLetterTop();
    for (size_t i = 0; i < labels_.size(); ++i)
      labels_[i]->setFrame({0, top + static_cast<double>(i) * kLetterHeight, bounds().width(), kLetterHeight});
  }
  void touchesBegan(const ui::TouchSet& touches, const ui::Event*) override { follow(touches); }
  void touchesMoved(const ui::TouchSet& touches, const ui::Event*) override { follow(touches); }
  void touchesEnded(const ui::TouchSet&, const ui::Event*) override {}
  void touchesCancelled(const ui::TouchSet&, const ui::Event*) override {}

 private:
  // The letters stand centred in the strip's height.
  double firstLetterTop() const {
    // With 10 letters in 400 points the first starts at (400 - 160) / 2 = 120. With 30 letters the
    // difference is negative, so they start at 0 and run past the bottom edge.
    return std::max(0.0, (bounds().height() - static_cast<double>(labels_.size()) * kLetterHeight) / 2);
  }
  void follow(const ui::TouchSet& touches) {
    auto table = table_.lock();
    // The check for no labels is needed for the clamp below, whose upper bound would otherwise be
    // -1, under its lower bound of 0.
    if (!table || touches.empty() || labels_.empty()) return;
    const double y = touches.front()->locationInView(this).y - firstLetterTop();
    // With the first letter at 120, a touch at 150 gives 30 / 16, so index 1. A touch above the
    // letters gives a negative index and one below them an index past the end; the clamp turns
    // these into the first and last section.
    const auto index = static_cast<int64_t>(std::floor(y / kLetterHeight));
    table->selectSectionIndex(std::clamp<int64_t>(index, 0, static_cast<int64_t>(labels_.size()) - 1));
  }

  // Weak, so the strip does not keep the table alive; follow does nothing once the table is gone.
  std::weak_ptr<ui::TableView> table_;
  std::vector<std::shared_ptr<ui::Label>> labels_;
};

}  // namespace wt_security_company_list_detail

namespace bl = wt_security_company_list_detail;

WTSecurityCompanyListController::WTSecurityCompanyListController() = default;

WTSecurityCompanyListController::~WTSecurityCompanyListController() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  // Each token may be null here: textObserver_ is set between appearing and disappearing,
  // activeObserver_ between resigning and becoming active, and resignObserver_ only after init.
  for (const auto& observer : {textObserver_, resignObserver_, activeObserver_})
    if (observer) center.removeObserver(observer);
  // Another owner may still hold the advertisement view after the page is gone, so its link to the
  // delegate is cut here.
  if (ad143view_) ad143view_->setDelegate(nullptr);
}

void WTSecurityCompanyListController::init() {
  // A second run would overwrite resignObserver_, and the first registration could then no longer
  // be removed.
  if (isInitialised()) return;
  WTViewBaseController::init();
  // The block gets a weak pointer because the notification centre holds the block. A strong one
  // would keep the page alive, and the destructor that removes the observer would never run.
  std::weak_ptr<WTSecurityCompanyListController> weak = sharedAs<WTSecurityCompanyListController>();
  resignObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UIApplicationWillResignActiveNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto page = weak.lock()) page->willResignActive();
      });
}

void WTSecurityCompanyListController::willResignActive() {
  if (!isVisible()) return;
  bl::HUD::hideHudWithAnimation(*this, true);
  // The application can resign more than once before this page hears that it is active again; one
  // registration is enough, and a second would lose the first token.
  if (activeObserver_) return;
  std::weak_ptr<WTSecurityCompanyListController> weak = sharedAs<WTSecurityCompanyListController>();
  activeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UIApplicationDidBecomeActiveNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto page = weak.lock()) page->didBecomeActive();
      });
}

// Works once per resignation: it removes its own observer, and the reset token lets
// willResignActive register again next time.
void WTSecurityCompanyListController::didBecomeActive() {
  if (!activeObserver_) return;
  fnd::NotificationCenter::defaultCenter().removeObserver(activeObserver_);
  activeObserver_.reset();
}

void WTSecurityCompanyListController::releaseAdView() {
  if (!ad143view_) return;
  // The delegate goes first, so that nothing the view reports while it is being removed can move
  // the table.
  ad143view_->setDelegate(nullptr);
  ad143view_->removeFromSuperview();
  ad143view_.reset();
}

void WTSecurityCompanyListController::receiveLowMemoryWarning() {
  WTViewBaseController::receiveLowMemoryWarning();
  releaseAdView();
}

void WTSecurityCompanyListController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  // Must run before loadUIData, because requestSecrityComanyList uses this object without a null
  // check.
  marketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
}

void WTSecurityCompanyListController::loadUIData() {
  WTViewBaseController::loadUIData();
  auto self = sharedAs<WTSecurityCompanyListController>();
  std::weak_ptr<WTSecurityCompanyListController> weak = self;
  // Drops the advertisement view of an earlier load, if there is one, before a new one is made
  // below.
  releaseAdView();
  const double w = view()->bounds().width(), h = view()->bounds().height();

  yrkSegmentView_ = YRKSegmentControl::commonSegmentNavigationWithFrame({0, 0, 100, 28});
  std::vector<YRKSegmentConfigPtr> segments;
  // The order is an agreement with showGroup: index 1 selects hkGroup_ and index 0 aGroup_.
  for (const char* title : {"A股", "港美"}) {
    auto config = std::make_shared<YRKSegmentConfig>();
    config->setText(std::string(title));
    segments.push_back(config);
  }
  yrkSegmentView_->setSegments(segments);
  yrkSegmentView_->setIdentifier("BrokerListSegments");
  yrkSegmentView_->addTarget(
      [weak](ui::Control& sender, const ui::Event*) {
        auto page = weak.lock();
        auto* bar = dynamic_cast<YRKSegmentControl*>(&sender);
        if (page && bar) page->segmentAction(bar->selectedSegmentIndex());
      },
      ui::ControlEvents::ValueChanged);
  navigationItem().setTitleView(yrkSegmentView_);
  yrkSegmentView_->layoutIfNeeded();
  yrkSegmentView_->setSelectedSegmentIndex(0, false, false);

  // 70/480 of the application's frame (the screen below the status bar).
  const double adHeight = (ui::Screen::main().bounds().height() - bl::kStatusBarHeight) * 70 / 480;
  // On a screen 568 points high the height comes to (568 - 20) * 70 / 480, about 79.9 points.
  ad143view_ = AdvertisementView::viewWithFrame({15, 45, w - 30, adHeight}, AdvertisementConfig::initWithPcode(143));
  ad143view_->setTextAlignment(gfx::TextAlignment::Right);
  auto adLayout = std::make_shared<bl::AdvertLayout>(weak);
  // The member keeps the delegate alive with the page; the local keeps the concrete type, on which
  // shown() is declared.
  adLayout_ = adLayout;
  // Has to come before addSubview: an advertisement already at hand reports while the view is
  // being added, and without a delegate that report would be lost.
  ad143view_->setDelegate(adLayout_);
  view()->addSubview(ad143view_);

  searchField_ = std::make_shared<ui::TextField>(gfx::Rect{15, 10, ui::Screen::main().bounds().width() - 30, 30});
  searchField_->setPlaceholder("请输入券商首字母快速查询");
  searchField_->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  searchField_->setKeyboardType(ui::KeyboardType::ASCIICapable);
  searchField_->setIdentifier("BrokerSearchField");
  view()->addSubview(searchField_);
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {searchField_});

  // An advertisement at hand shows as soon as its view enters the page, before the table is made.
  const double top = adLayout->shown() ? ad143view_->frame().height() + 55 : bl::AdvertLayout::kTableTop;
  securityCompanyTable_ = std::make_shared<ui::TableView>(gfx::Rect{0, top, w, h - top});
  securityCompanyTable_->setBackgroundColor(gfx::Color::white());
  // The view is the screen's size until the navigation controller fits it under the bar.
  securityCompanyTable_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  securityCompanyTable_->setRowHeight(44);
  securityCompanyTable_->registerCellClass(bl::kCellId, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, bl::kCellId);
  });
  securityCompanyTable_->setDataSource(self);
  securityCompanyTable_->setTableDelegate(self);
  securityCompanyTable_->setIdentifier("BrokerTable");
  view()->addSubview(securityCompanyTable_);
  auto strip = std::make_shared<bl::SectionIndexStrip>(
      gfx::Rect{w - bl::SectionIndexStrip::kWidth, top, bl::SectionIndexStrip::kWidth, h - top});
  strip->setTable(securityCompanyTable_);
  strip->setIdentifier("BrokerSectionIndex");
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleHeight);
  // Stays hidden until setTitles receives at least one letter.
  strip->setHidden(true);
  sectionIndexView_ = strip;
  // Added after the table, so that it lies on top of it and gets the touches along the right edge.
  view()->addSubview(sectionIndexView_);

  // A saved list fills the page before the request goes out, so the brokers can be seen without
  // waiting for the network.
  if (auto saved = WTUserManagement::getSecurityCompanyList(); saved && !saved->empty())
    initDataWithSecurityComplistList(*saved);
  requestSecrityComanyList();
  WTUserManagement::requestIndependentAPPInfo();
}

// Rebuilds both groups. A broker lands in at most one of them, under its letter, and brokers of
// one letter keep the order of the list. The map entries share the broker objects with the list.
void WTSecurityCompanyListController::initDataWithSecurityComplistList(
    const std::vector<std::shared_ptr<YRKSecurityListItem>>& list) {
  // shown_ points at a map and not at its contents, so it stays valid through the clearing.
  // sortedLetterData_ is out of date until showGroup runs.
  aGroup_.clear();
  hkGroup_.clear();
  for (const auto& broker : list) {
    if (!broker) continue;
    const auto kind = bl::property5(*broker);
    if (!kind) continue;
    (*kind == 7 ? hkGroup_ : aGroup_)[bl::letterOf(*broker)].push_back(broker);
  }
  // A list that arrives after the page came on screen goes to the group the segment shows.
  showGroup(yrkSegmentView_ ? yrkSegmentView_->selectedSegmentIndex() : 0);
  std::weak_ptr<WTSecurityCompanyListController> weak = sharedAs<WTSecurityCompanyListController>();
  // The reload is queued, not run here, so the block checks again that the page and its table
  // still exist.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto page = weak.lock(); page && page->securityCompanyTable_) page->securityCompanyTable_->reloadData();
  });
}

// An index other than 1 selects the A-share group. std::map iterates in key order, so the letters
// come out sorted and sortedLetterData_[i] is the key of section i. The table is not reloaded
// here; that is left to the callers.
void WTSecurityCompanyListController::showGroup(int64_t segment) {
  shown_ = segment == 1 ? &hkGroup_ : &aGroup_;
  sortedLetterData_.clear();
  for (const auto& [letter, brokers] : *shown_) sortedLetterData_.push_back(letter);
  reloadSectionIndex();
}

void WTSecurityCompanyListController::reloadSectionIndex() {
  // Before loadUIData has made the strip, the cast of the null pointer gives null and nothing
  // happens.
  if (auto strip = std::dynamic_pointer_cast<bl::SectionIndexStrip>(sectionIndexView_))
    strip->setTitles(isDoSearch_ ? std::vector<std::string>{} : sortedLetterData_);
}

void WTSecurityCompanyListController::requestSecrityComanyList() {
  const auto saved = WTUserManagement::getSecurityCompanyList();
  // An empty saved list counts as none, so the reply is then shown on arrival. The progress
  // display depends on a narrower test: it appears only when no list object comes back.
  const bool hadList = saved && !saved->empty();
  if (!saved) bl::HUD::showHudWithAnimation(*this, true);
  // Keeps the low 16 bits and reads them as signed. A CRC of -25536 stored as text becomes 40000
  // after the mask and -25536 again after the cast.
  const int16_t crc = static_cast<int16_t>(fnd::UserDefaults::standard().integerForKey(kCrcKey) & 0xFFFF);
  std::weak_ptr<WTSecurityCompanyListController> weak = sharedAs<WTSecurityCompanyListController>();
  marketDataRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterface::makeRequestSecurityInfo(25, crc, 0, true),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) bl::HUD::hideHudWithAnimation(*page, true);
      },
      [weak, hadList](const fnd::Value& response) {
        auto reply = response.objectAs<MRDPackageData1003>();
        if (!reply) return;
        // Saving does not need the page, so a reply that arrives after the page is gone still
        // updates the stored list.
        WTUserManagement::saveSecurityCompanyList(reply->securityList());
        WTUserManagement::saveSecurityCompanyIDList(reply->securityIdDic());
        // A zero CRC is not stored; the earlier value stays and goes out with the next request.
        if (reply->crc() != 0) {
          fnd::UserDefaults::standard().setString(std::to_string(reply->crc()), kCrcKey);
          fnd::UserDefaults::standard().synchronize();
        }
        if (!hadList)
          if (auto page = weak.lock()) page->reloadSecurityTableView();
      },
      nullptr);
}

void WTSecurityCompanyListController::reloadSecurityTableView() {
  // The reply has already been saved at this point, so a later loadUIData can still pick the list
  // up when this returns early.
  if (!visiblePageIsTradePage()) return;
  const auto saved = WTUserManagement::securityCompanyList();
  if (!saved.empty()) initDataWithSecurityComplistList(saved);
}

void WTSecurityCompanyListController::segmentAction(int64_t index) {
  if (searchField_) searchField_->setText("");
  // Must be cleared before showGroup, which rebuilds the index strip and would leave it empty
  // while a search is on.
  isDoSearch_ = false;
  showGroup(index);
  if (securityCompanyTable_) securityCompanyTable_->reloadData();
}

void WTSecurityCompanyListController::doSearch() {
  // A true flag implies that searchField_ exists; getFirstLetter relies on this and uses the field
  // unchecked. The flag is set before the strip and the table are refreshed, since both read it.
  isDoSearch_ = searchField_ && !searchField_->text().empty();
  reloadSectionIndex();
  if (securityCompanyTable_) securityCompanyTable_->reloadData();
}

// Only stores the request. The next viewDidAppear picks it up and treats it like a choice of that
// broker, without going through selectBroker.
void WTSecurityCompanyListController::setThirdregist(const std::string& brokerName) {
  isThirdAPP_ = true;
  securityCompanyNameThirdAPP_ = brokerName;
}

void WTSecurityCompanyListController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  bl::HUD::hideHudWithAnimation(*this, true);
  // Keeps a single registration even if the page is told twice that it will appear.
  if (!textObserver_) {
    std::weak_ptr<WTSecurityCompanyListController> weak = sharedAs<WTSecurityCompanyListController>();
    // The null sender means that text changes are not limited to searchField_. doSearch reads
    // searchField_ itself, so a change in another field merely repeats the current state.
    textObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        fnd::UITextFieldTextDidChangeNotification, nullptr, [weak](const fnd::Notification&) {
          if (auto page = weak.lock(); page && page->isviewupdate()) page->doSearch();
        });
  }
  const fnd::Value stored = fnd::UserDefaults::standard().objectForKey("YRKTradeLastSegmentIndex");
  if (yrkSegmentView_ && !stored.isNil()) {
    const int64_t index = stored.intValue();
    // A stored index outside the segments is ignored: with two segments only 0 and 1 pass. An
    // index that is already selected is left alone as well.
    if (index >= 0 && index < static_cast<int64_t>(yrkSegmentView_->segments().size()) &&
        index != yrkSegmentView_->selectedSegmentIndex())
      yrkSegmentView_->setSelectedSegmentIndex(index, true, true);
  }
}

void WTSecurityCompanyListController::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  if (!isThirdAPP_ || securityCompanyNameThirdAPP_.empty()) return;
  // The name is copied and the stored request cleared before the broker is looked up, so it runs
  // once even if the name is unknown or the page appears again later.
  const std::string name = securityCompanyNameThirdAPP_;
  isThirdAPP_ = false;
  securityCompanyNameThirdAPP_.clear();
  if (auto broker = WTUserManagement::securityCompany(name)) {
    WTVerifyCellPhone::sharedInstance().setIsSavedDepartmentInfo(false);
    getSecurityAddressList(broker);
  }
}

void WTSecurityCompanyListController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  isAotuRegist_ = false;
  // Without this, typing in a field on another page would go on triggering the search here.
  if (textObserver_) {
    fnd::NotificationCenter::defaultCenter().removeObserver(textObserver_);
    textObserver_.reset();
  }
}

void WTSecurityCompanyListController::backAction() {
  WTViewBaseController::backAction();
  // Leaving the page drops the pending code and type, which clickedButtonAtIndex could otherwise
  // put into the link of a broker picked later.
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeCode("");
  data.setTradeType("");
}

// Gives both the header text and the map key of a section. During a search the section number is
// ignored: "g" becomes the key "G", while "gf" matches no one-letter key and leaves the table
// empty.
std::string WTSecurityCompanyListController::getFirstLetter(int64_t section) const {
  if (isDoSearch_) return bl::upper(searchField_->text());
  if (section < 0 || static_cast<size_t>(section) >= sortedLetterData_.size()) return "";
  return sortedLetterData_[static_cast<size_t>(section)];
}

// The result points into the shown map and is null for an unknown key. It is valid only until the
// groups are rebuilt, so callers use it at once and do not keep it.
const std::vector<std::shared_ptr<YRKSecurityListItem>>* WTSecurityCompanyListController::rowsOf(int64_t section) const {
  auto it = shown_->find(getFirstLetter(section));
  return it == shown_->end() ? nullptr : &it->second;
}

int64_t WTSecurityCompanyListController::numberOfSectionsInTableView(ui::TableView&) {
  // A search has one section when its key exists and none otherwise.
  if (isDoSearch_) return shown_->count(getFirstLetter(0)) ? 1 : 0;
  return static_cast<int64_t>(sortedLetterData_.size());
}

int64_t WTSecurityCompanyListController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const auto* rows = rowsOf(section);
  return rows ? static_cast<int64_t>(rows->size()) : 0;
}

ui::TableViewCellPtr WTSecurityCompanyListController::cellForRowAtIndexPath(ui::TableView& table,
                                                                            const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(bl::kCellId, ip);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto* rows = rowsOf(ip.section);
  const bool inside = rows && ip.row >= 0 && static_cast<size_t>(ip.row) < rows->size();
  // Cells are reused, so the text is set in every case; a row outside the data gets an empty text
  // and not the name left from its last use.
  cell->textLabel()->setText(inside ? (*rows)[static_cast<size_t>(ip.row)]->name() : "");
  cell->textLabel()->setFont(gfx::Font::systemFont(16));
  return cell;
}

// Follows the same rule as reloadSectionIndex, so the table's titles and the strip's labels stand
// for the same sections.
std::vector<std::string> WTSecurityCompanyListController::sectionIndexTitlesForTableView(ui::TableView&) {
  return isDoSearch_ ? std::vector<std::string>{} : sortedLetterData_;
}

ui::ViewPtr WTSecurityCompanyListController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  // The height of 20 matches what heightForHeaderInSection returns.
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, table.bounds().width(), 20});
  header->setBackgroundColor(gfx::Color::fromRGB(243, 243, 243));
  auto label = std::make_shared<ui::Label>(gfx::Rect{10, 0, 100, 20});
  label->setText(getFirstLetter(section));
  label->setTextColor(gfx::Color::fromRGB(130, 130, 130));
  label->setFont(gfx::Font::systemFont(10));
  header->addSubview(label);
  return header;
}

void WTSecurityCompanyListController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  const auto* rows = rowsOf(ip.section);
  // The groups can be rebuilt before their queued reload runs, so a tap may name a row that the
  // new data no longer has.
  if (!rows || ip.row < 0 || static_cast<size_t>(ip.row) >= rows->size()) return;
  selectBroker((*rows)[static_cast<size_t>(ip.row)]);
}

void WTSecurityCompanyListController::showErrorAlert(const std::string& message) {
  // The null delegate means that closing this alert does not reach clickedButtonAtIndex.
  lastAlert_ = std::make_shared<ui::AlertView>("提示信息", message, nullptr, "返回");
  lastAlert_->show();
}

// Builds the notice and records in openURL_, cancelURL_ and cancelTitle_ what its two buttons do;
// clickedButtonAtIndex reads the URLs when the user answers. A non-empty "content" in the broker's
// saved entry replaces the default text.
void WTSecurityCompanyListController::showOpenAlert(const std::string& brokerName, const std::string& url) {
  std::string message = fnd::format(
      "尊敬的用户： 即日起，您可以点击下方按钮直接打开%@进行委托交易，给您带来不便深表歉意，敬请谅解！", brokerName);
  // Cleared first so that the title of an earlier broker's alert cannot pass the emptiness test
  // further down.
  cancelTitle_.clear();
  if (auto id = WTUserManagement::securityCompanyId(brokerName)) {
    const fnd::Value entry = WTUserManagement::independentAPPInfo(*id);
    if (!entry.isNil()) {
      if (!entry.stringFor("content").empty()) message = entry.stringFor("content");
      // Only the first "submit" entry counts, and only with type 1; its name and link then take
      // over the second button.
      const fnd::Value first = entry["submit"].at(0);
      if (first["type"].intValue() == 1) {
        cancelTitle_ = first.stringFor("linkname");
        cancelURL_ = first.stringFor("linkurl");
      }
    }
  }
  // Covers a missing entry, another type and an empty link name alike. Clearing cancelURL_ makes
  // the second button just close the alert, not open a link left from an earlier broker.
  if (cancelTitle_.empty()) {
    cancelTitle_ = "取消";
    cancelURL_.clear();
  }
  openURL_ = url;
  // clickedButtonAtIndex relies on this order: "打开委托" is button 0 and cancelTitle_ is the other
  // one.
  lastAlert_ = std::make_shared<ui::AlertView>("提示信息", message, this, "打开委托", std::vector<std::string>{cancelTitle_});
  lastAlert_->setTag(kOpenAppAlertTag);
  lastAlert_->show();
}

void WTSecurityCompanyListController::selectBroker(const std::shared_ptr<YRKSecurityListItem>& broker) {
  if (!broker) return;
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto& app = ui::Application::sharedApplication();
  for (const auto& p : broker->extendPropertyData()) {
    if (!p || p->propertyNo() != 5) continue;
    const int8_t value = p->propertyVal();
    if (value == 8 || value == 9) {
      // Value 8 gives login type 1 and value 9 gives 2; a broker that goes on to
      // getSecurityAddressList gets 0.
      data.setYunLoginType(value == 8 ? 1 : 2);
      if (value == 8) data.yrkTradeDataManagement().setHsyTargetcompid(broker->targetcomp_id());
      // Only the presence of this key is tested, not its content. A broker "X" with value 9 is
      // looked up under "XJZYPhoneNO".
      const std::string key = broker->name() + (value == 8 ? "HSYPhoneNO" : "JZYPhoneNO");
      auto nav = navigationController();
      if (!fnd::UserDefaults::standard().objectForKey(key).isNil()) {
        auto login = nav ? YRKTradePages::findLoginPage(nav->viewControllers()) : nullptr;
        const bool found = login != nullptr;
        if (!login) login = YRKTradePages::make(YRKTradePages::kLogin);
        if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) page->SetCompanyName(broker->name());
        fnd::UserDefaults::standard().setString("needClear", "AccountInfo");
        fnd::UserDefaults::standard().synchronize();
        if (nav) {
          // Going back to a login page already on the stack avoids having a second one there.
          if (found)
            nav->popToViewController(login, false);
          else
            nav->pushViewController(login, false);
        }
      } else if (nav) {
        nav->pushViewController(YRKTradePages::registrationPage(1, broker->name(), 8), true);
      }
      return;
    }
    if (value == 10) {
      if (broker->hqAddressList().empty()) {
        showErrorAlert("  没有取到该券商软件地址！");
        return;
      }
      // Here the first hqAddress holds a URL scheme: "abc" becomes "abc:", and canOpenURL tells
      // whether an installed application handles it. If none does, the first wtAddress serves as
      // the download address.
      const std::string scheme = broker->hqAddressList().front()->address() + ":";
      if (app.canOpenURL(scheme)) {
        showOpenAlert(broker->name(), scheme);
      } else if (broker->wtAddressList().empty()) {
        showErrorAlert("  没有取到该券商软件地址！");
      } else {
        const std::string download = broker->wtAddressList().front()->address();
        if (!app.canOpenURL(download)) return;
        showOpenAlert(broker->name(), download);
      }
      // clickedButtonAtIndex and saveAccount take the broker from this field when the user answers
      // the alert.
      securityCompanyName_ = broker->name();
      return;
    }
    if (value == 11) {
      if (broker->hqAddressList().empty()) {
        showErrorAlert("  没有取到该券商网页地址！");
        return;
      }
      openURL_ = broker->hqAddressList().front()->address() + ":";
      securityCompanyName_ = broker->name();
      auto web = std::dynamic_pointer_cast<WTNetViewController>(YRKTradePages::make(YRKTradePages::kNetPage));
      if (web && !openURL_.empty()) {
        web->setTitleWebWithURL("交易", openURL_);
        web->setIsUseWebTitle(true);
        if (auto nav = navigationController()) nav->pushViewController(web, true);
      }
      return;
    }
    data.setYunLoginType(0);
  }
  // Also reached by a broker without any property 5, for which the loop has set nothing; the type
  // of the previously picked broker must not stay.
  data.setYunLoginType(0);
  getSecurityAddressList(broker);
}

void WTSecurityCompanyListController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Alerts with another tag are ignored, since the URLs read below belong to the alert of
  // showOpenAlert.
  if (alert.tag() != kOpenAppAlertTag) return;
  if (index == 0) {
    // Comes before openURL, which may send this application to the background.
    saveAccount();
    std::string url = openURL_;
    if (securityCompanyName_ == "海通证券") {
      auto& data = DLDataManagement::sharedDLDataManagement();
      const std::string type = data.tradeType();
      const char* id = type == "unloginmr"   ? "&id=21001"
                       : type == "unloginmc" ? "&id=21002"
                       : type == "unlogincd" ? "&id=21003"
                       : type == "unlogincc" ? "&id=21004"
                                             : "&id=0";
      url = openURL_ + "//api=ht&type=trade" + id + "&code=" + data.tradeCode() + "&callback=yrkurl&app=yrk";
      // The code and type are used up by this link, so the next one does not repeat them.
      data.setTradeCode("");
      data.setTradeType("");
    }
    ui::Application::sharedApplication().openURL(url);
    return;
  }
  if (!cancelURL_.empty()) {
    auto web = std::dynamic_pointer_cast<WTNetViewController>(YRKTradePages::make(YRKTradePages::kNetPage));
    if (web) {
      web->setTitleWebWithURL("", cancelURL_);
      if (auto nav = navigationController()) nav->pushViewController(web, true);
    }
  }
}

// Saves an entry that has the broker's name but an empty account. A login page is updated only if
// it is already on the navigation stack; otherwise saving is the whole effect.
void WTSecurityCompanyListController::saveAccount() {
  auto account = std::make_shared<TradeAccountInfo>();
  account->setTradeAccount("");
  account->setSecurityCompanyName(securityCompanyName_);
  WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  auto nav = navigationController();
  auto login = nav ? YRKTradePages::findLoginPage(nav->viewControllers()) : nullptr;
  if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) {
    page->SetCompanyName(securityCompanyName_);
    page->setIsChangeTradeAccount(true);
    page->reloadAllTradeAccount();
  }
}

// The broker must not be null; both callers in this class check it first. With hqAddress entries
// the work goes on asynchronously, otherwise the broker's own wtAddress entries are saved and
// registration follows at once.
void WTSecurityCompanyListController::getSecurityAddressList(const std::shared_ptr<YRKSecurityListItem>& broker) {
  securityCompanyName_ = broker->name();
  if (!broker->hqAddressList().empty()) {
    const int64_t seconds = requestSecurityServerDataByNameServerArrayExtendPropertyData(
        broker->name(), broker->hqAddressList(), broker->extendPropertyData());
    // The timeout comes from the request just started and is set before the display is shown.
    bl::HUD::setTimeOutVal(*this, static_cast<double>(seconds));
    bl::HUD::showHudWithAnimation(*this, true);
    // Registration must not start yet on this path; requestSeverListSuccess continues once the
    // servers have been received.
    return;
  }
  const auto copies = WTUserManagement::copyAddresses(broker->wtAddressList());
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(copies, broker->name(), 0);
  processCellPhoneRegist(broker);
}

// Resumes where getSecurityAddressList returned early, and takes down the progress display that it
// put up.
void WTSecurityCompanyListController::requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) {
  processCellPhoneRegist(broker);
  bl::HUD::hideHudWithAnimation(*this, true);
}

void WTSecurityCompanyListController::processCellPhoneRegist(const std::shared_ptr<YRKSecurityListItem>& broker) {
  if (!broker) return;
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  // The verifier is shared between brokers, so the flag is reset first; a broker without property
  // 6 would otherwise inherit the value of the one before.
  verifier.setConcentratedTradeFlag(0);
  // These defaults apply when property 4 or 5 is absent. A broker with property 4 = 2 and property
  // 5 = 3 asks for registrationPage(2, name, 3), one with neither for registrationPage(1, name,
  // 1).
  int32_t kind = 1, viewType = 1;
  for (const auto& p : broker->extendPropertyData()) {
    if (!p) continue;
    if (p->propertyNo() == 4) kind = p->propertyVal();
    if (p->propertyNo() == 5) viewType = p->propertyVal();
    if (p->propertyNo() == 6) verifier.setConcentratedTradeFlag(p->propertyVal());
  }
  auto phone = WTUserManagement::getMobileAccountInfo(broker->name());
  // Both the phone and its code are needed; a saved phone without a code goes on to the
  // registration page.
  if (phone && !phone->cellPhone().empty() && !phone->verifyCode().empty()) {
    verifier.firstSendD(phone);
    auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    // A null nav gives an empty vector, so the loop body does not run.
    for (const auto& page : nav ? nav->viewControllers() : std::vector<ui::ViewControllerPtr>{}) {
      auto login = std::dynamic_pointer_cast<WTTradeLoginPage>(page);
      // A page has to pass both tests: being a WTTradeLoginPage does not by itself make it the
      // kLogin page.
      if (!login || !YRKTradePages::isPage(*page, YRKTradePages::kLogin)) continue;
      fnd::UserDefaults::standard().setString("needClear", "AccountInfo");
      fnd::UserDefaults::standard().synchronize();
      login->SetTradeAccountFieldEnabled(true);
    }
    // With a saved registration no page is pushed; the user stays on the current one while the
    // verifier works.
    return;
  }
  auto page = YRKTradePages::registrationPage(kind, broker->name(), viewType);
  if (!page) return;
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

}  // namespace yrk
