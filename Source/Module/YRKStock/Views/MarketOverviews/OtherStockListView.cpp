/*
 * Turns a menu configuration and the product category tree into titled sections of category
 * buttons, and turns a tap on a button into a page, a web address or a service call.
 * prepareTableViewData builds the titles and the records together, keyed by section position, and
 * the table callbacks read nothing else. Each button carries its action tag, which travels from
 * the cell through its delegate to dispatchTag, where the tag's range picks the action. Electronic
 * markets are looked up again at tap time by tag offset, so the numbering given while building and
 * the ranges tested while dispatching must be changed together.
 */
#include "OtherStockListView.h"

#include <algorithm>
#include <map>
#include <utility>

#include "CMLogMessage.h"
#include "CMMatrixCellView.h"
#include "Foundation/Bundle.h"
#include "Foundation/PropertyList.h"
#include "MarketDataUtiles.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketListDataCenter.h"
#include "YRKProjectContext.h"
#include "YRKQuoteListRoutes.h"

namespace yrk {

namespace OtherStockListView_detail {

using V = fnd::Value;

// These titles are compared with the configuration's "kTitle" byte for byte, so a changed spelling
// there silently turns a built section into a plain one.
constexpr char kCommodityFutures[] = "商品期货";
// Serves twice: as the section title to recognise and as the parent name under which the
// electronic markets are looked up.
constexpr char kBulkElectronic[] = "大宗电子";
constexpr char kNews[] = "资讯";
constexpr char kCommonCommodities[] = "常用商品";
constexpr int64_t kCommonCommoditiesTag = 590;
// Categories count up from here and dispatchTag accepts 400 to 589, which leaves room for 190 of
// them before 590, the tag of the common commodities button.
constexpr int64_t kFirstCategoryTag = 400;
constexpr int64_t kFirstElectronicTag = 3000;
constexpr int64_t kBadgeDot = 4;
constexpr uint64_t kTitleColorID = 12;

// Created on first use. Members nobody has installed are empty functions, which is why each one is
// tested before it is called.
OtherStockListView::Services& services() {
  static OtherStockListView::Services services;
  return services;
}

// Zero is the "nothing to record" entry of the operation tables, so callers can pass a looked-up
// value on without testing it.
void count(int64_t operation) {
  if (operation > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(operation);
}

void open(int32_t kind, const V& info = V()) { YRKQuoteListRoutes::shared().redirectToQuoteListByType(kind, info); }

// The operation recorded after a tap, by tag (0: none).
int64_t functionId(int64_t tag) {
  // Of the category tags only 400 and 401 have an entry: tag 402 yields 0, and so does every
  // electronic tag from 3000 on.
  static const std::map<int64_t, int64_t> table = {
      {100, 1252},  {102, 1253},  {103, 1254}, {104, 1255}, {105, 1256},   {10000, 1257}, {106, 1258},
      {107, 1260},  {108, 1261},  {109, 1262}, {110, 1263}, {111, 1264},   {112, 1265},   {113, 1266},
      {114, 1267},  {115, 1268},  {116, 1269}, {117, 1270}, {118, 1271},   {700, 1272},   {10005, 1273},
      {701, 1274},  {702, 1275},  {703, 1276}, {704, 1277}, {800, 1278},   {801, 1282},   {802, 1279},
      {803, 1284},  {804, 1280},  {10006, 1283}, {805, 1281}, {806, 1285}, {590, 1286},   {400, 1295},
      {401, 1287},  {10007, 1292}};
  auto found = table.find(tag);
  return found == table.end() ? 0 : found->second;
}

// A setting's address ("" when none is configured).
std::string configuredPage(const char* key) {
  const V value = YRKConfiguredSetting(key);
  // A setting of another type than string counts as not configured.
  return value.isString() ? value.stringValue() : "";
}

void openWebPage(const char* key) {
  const std::string url = configuredPage(key);
  // A missing address is logged, while a missing service below ends the tap without a trace in the
  // log.
  if (url.empty()) {
    CMLOG(CMLogLevelInfo, "other products: no address configured under %@", key);
    return;
  }
  if (services().openWebPage) services().openWebPage(url);
}

// Uses the same keys as the "kContent" records of the configuration, "kDetalTag" included, because
// cellForRowAtIndexPath reads built and configured records alike.
V record(const V& titles, const V& tags) { return V::dictionary({{"kDetailData", titles}, {"kDetalTag", tags}}); }

// Names of a category query (an empty array for none).
V names(const V& list) { return list.isArray() ? list : V::array(); }

}  // namespace OtherStockListView_detail

namespace OtherD = OtherStockListView_detail;

// Replaces the whole set at once: a member left empty in the new set switches its action off even
// if it was installed before.
void OtherStockListView::setServices(Services services) { OtherD::services() = std::move(services); }

// ---- button ----

ProductCategoryButton::ProductCategoryButton(const gfx::Rect& frame) : ui::View(frame) {
  pcBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  pcBtn_->setFrame({0, 0, frame.width(), frame.height()});
  pcBtn_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  pcBtn_->titleLabel()->setFont(gfx::Font::systemFont(14));
  pcBtn_->layer()->setBorderWidth(1);
  pcBtn_->layer()->setBorderColor(gfx::Color::fromRGB(47, 51, 57));
  pcBtn_->setTitleColor(gfx::Color::fromRGB(213, 225, 234), ui::ControlState::Normal);
  // Set only here. cellForRowAtIndexPath later replaces the Normal colour with the theme's and
  // leaves this one alone.
  pcBtn_->setTitleColor(gfx::Color::fromRGB(0, 172, 249), ui::ControlState::Highlighted);
  addSubview(pcBtn_);
}

void ProductCategoryButton::addBadgeByType(int64_t type) {
  // Cells are reused and ask for the same dot again and again, so an equal type keeps the existing
  // badge. Its hidden state is not touched, and a caller that wants it visible must also call
  // setBadgeShow.
  if (badgeView_ && badgeView_->type() == type) return;
  // The dot keeps its place by the button's top right corner as the button is sized.
  const gfx::Rect frame = type == OtherD::kBadgeDot ? gfx::Rect{pcBtn_->bounds().width() - 12, 4, 8, 8} : gfx::Rect{};
  auto badge = UIBadge::creatBadgeWithFrame(frame, type);
  // The old badge is still in place at this point, so a type that yields no badge changes nothing.
  if (!badge) return;
  // Only the left and bottom margins give way. A dot added while the button is still 0 wide starts
  // at x = -12 and moves to 80 once the button is 92 wide, 4 from the right edge in both cases.
  badge->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleBottomMargin);
  if (badgeView_) badgeView_->removeFromSuperview();
  pcBtn_->addSubview(badge);
  badgeView_ = badge;
}

void ProductCategoryButton::setBadgeShow(bool show) {
  if (badgeView_) badgeView_->setHidden(!show);
}

// ---- cell ----

OtherStockListViewCell::OtherStockListViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  // Buttons start with empty frames and get their place in layoutSubviews. The tag set here marks
  // the position in the row; the action tag goes on the inner button, so the two never overwrite
  // each other.
  for (int64_t i = 0; i < 3; ++i) {
    auto view = std::make_shared<ProductCategoryButton>(gfx::Rect{});
    view->setTag(kFirstButtonTag + i);
    // The handler holds a bare `this` because the button hangs in this cell's own view tree; a
    // shared pointer would let the cell keep itself alive through its button.
    view->pcBtn()->addTarget(
        [this](ui::Control& sender, const ui::Event*) {
          if (auto* button = dynamic_cast<ui::Button*>(&sender)) btnAction(*button);
        },
        ui::ControlEvents::TouchUpInside);
    contentView()->addSubview(view);
  }
}

// Null when no view carries the tag or the view found is of another type, so callers test the
// result.
std::shared_ptr<ProductCategoryButton> OtherStockListViewCell::buttonView(int64_t index) const {
  return std::dynamic_pointer_cast<ProductCategoryButton>(contentView()->viewWithTag(kFirstButtonTag + index));
}

void OtherStockListViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = bounds().width(), h = bounds().height();
  for (int64_t i = 0; i < 3; ++i) {
    auto view = buttonView(i);
    if (!view) continue;
    // The width left over is split into four equal gaps. For w = 375 that is 99 / 4 = 24.75,
    // giving x = 24.75, 141.5 and 258.25; a height of 49 puts the buttons at y = 8.5.
    view->setFrame({kButtonWidth * double(i) + (w - 3 * kButtonWidth) / 4 * double(i + 1), (h - kButtonHeight) / 2,
                    kButtonWidth, kButtonHeight});
    view->pcBtn()->setFrame({0, 0, kButtonWidth, kButtonHeight});
  }
}

void OtherStockListViewCell::btnAction(ui::Button& button) {
  // The delegate is held weakly, so a tap that arrives after it is gone is dropped.
  if (auto delegate = delegate_.lock()) delegate->selectOtherStockListCell(*this, button);
}

// ---- view ----

OtherStockListView::OtherStockListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
    : MarketSectionListView(frame, std::move(owner)), dataCenter_(&YRKMarketListDataCenter::sharedInstance()) {}

void OtherStockListView::init() {
  MarketSectionListView::init();
  marketListView()->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
}

// Titles and records are out of step from the clear here until the loop at the end has run, so the
// table is reloaded only as the last step.
void OtherStockListView::prepareTableViewData() {
  using OtherD::V;
  sectionTitleList().clear();
  const std::string path = !menuConfigPath_.empty() ? menuConfigPath_
                                                     : fnd::Bundle::main().pathForResource("MarketLeftMenu", "plist").value_or("");
  // No path leaves `config` null, which gives no keys, no sections and an empty table.
  const V config = path.empty() ? V() : fnd::plist::readFile(path);
  std::vector<std::string> keys;
  if (config.isDictionary()) {
    for (const auto& key : config.keys()) keys.push_back(key.stringValue());
  }
  // Keys are compared as text, so "10" sorts before "2"; numeric keys need equal width to keep
  // their numeric order.
  std::sort(keys.begin(), keys.end());

  auto& center = *dataCenter_;
  // Titles and tags are parallel arrays: whatever is appended to one needs its partner in the
  // other at the same index.
  V futuresTitles = V::array({V(OtherD::kCommonCommodities)});
  V futuresTags = V::array({V(OtherD::kCommonCommoditiesTag)});
  int64_t tag = OtherD::kFirstCategoryTag;
  // Both category types share one running tag. With three names of type 1 they take 400 to 402,
  // and the first name of type 2 gets 403.
  for (int type : {1, 2}) {
    const V categories = OtherD::names(center.getProductCategory(type));
    for (const auto& name : categories.items()) {
      futuresTitles.append(name);
      futuresTags.append(V(tag++));
    }
  }
  V electronicTitles = V::array(), electronicTags = V::array();
  tag = OtherD::kFirstElectronicTag;
  // A name's position in this list is its tag minus 3000, and dispatchTag indexes the same query
  // with that difference, so names must not be filtered or reordered here.
  const V electronic = OtherD::names(center.getProductCategory(3));
  for (const auto& name : electronic.items()) {
    electronicTitles.append(name);
    electronicTags.append(V(tag++));
  }

  // Starting from a fresh dictionary keeps records of an earlier build from showing up under a
  // section that has none now.
  records_ = V::dictionary();
  for (size_t i = 0; i < keys.size(); ++i) {
    const V entry = config[keys[i]];
    const std::string title = entry.stringFor("kTitle");
    // For the two built sections any "kContent" in the configuration is ignored.
    if (title == OtherD::kCommodityFutures) {
      records_.set(std::to_string(i), OtherD::record(futuresTitles, futuresTags));
    } else if (title == OtherD::kBulkElectronic) {
      records_.set(std::to_string(i), OtherD::record(electronicTitles, electronicTags));
    } else if (title != OtherD::kNews && entry["kContent"].isDictionary()) {
      records_.set(std::to_string(i), entry["kContent"]);
    }
    // Pushed for entries without a record too; otherwise the titles after such an entry would move
    // up and no longer match the record keys, which use the same `i`.
    sectionTitleList().push_back(title);
  }
  marketListView()->reloadData();
}

fnd::Value OtherStockListView::sectionRecord(int64_t section) const {
  const fnd::Value value = records_[std::to_string(section)];
  return value.isDictionary() ? value : fnd::Value();
}

// A section's rows follow its own titles: counting sections against the number of records kept
// would cut the last section to two rows whenever a "资讯" entry (no record) comes before it.
int64_t OtherStockListView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const fnd::Value titles = sectionRecord(section)["kDetailData"];
  // Rounds up to whole rows of three: 7 titles give 9 / 3 = 3 rows, 6 give 8 / 3 = 2, and none
  // give 2 / 3 = 0.
  return (int64_t(titles.count()) + 2) / 3;
}

ui::TableViewCellPtr OtherStockListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  // One reuse pool per section. Badges are handled in section 0 only, so a cell carrying a dot
  // must not come back in another section, where nothing would hide it.
  const std::string identifier = std::to_string(indexPath.section);
  auto cell = std::dynamic_pointer_cast<OtherStockListViewCell>(table.dequeueReusableCellWithIdentifier(identifier));
  if (!cell) {
    cell = std::make_shared<OtherStockListViewCell>(ui::TableViewCellStyle::Default, identifier);
    // Set at creation only; a reused cell already has it.
    cell->setDelegate(sharedAs<OtherStockListViewCellDelegate>());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setAccessoryType(ui::TableViewCellAccessoryType::None);
  }
  cell->setFrame({0, 0, table.bounds().width(), kRowHeight});
  const fnd::Value record = sectionRecord(indexPath.section);
  const fnd::Value titles = record["kDetailData"], tags = record["kDetalTag"], badges = record["kBadgeTag"];
  // numberOfRowsInSection gives such a section no rows, so this only guards against a stray
  // request.
  if (!titles.isArray() || titles.count() == 0) return cell;
  for (int64_t i = 0; i < 3; ++i) {
    auto view = cell->buttonView(i);
    if (!view) continue;
    // Position in the flat title list: row 2, button 1 is entry 7.
    const int64_t entry = indexPath.row * 3 + i;
    const fnd::Value tag = tags[entry];
    // A title without its tag stays hidden: a tap would act on a tag nobody configured.
    if (entry >= int64_t(titles.count()) || !tag.isNumber()) {
      view->setHidden(true);
      continue;
    }
    // A reused cell may have hidden this button for a short last row, so visibility is set in both
    // directions.
    view->setHidden(false);
    view->pcBtn()->setTitle(titles[entry].stringValue(), ui::ControlState::Normal);
    // The list text colour of the theme: the fixed light grey is unreadable on a light theme.
    view->pcBtn()->setTitleColor(matrixThemeColor(OtherD::kTitleColorID), ui::ControlState::Normal);
    // The action tag belongs on the inner button, since that is the one handed to the delegate.
    // The surrounding view keeps its position tag, which buttonView searches for.
    view->pcBtn()->setTag(tag.intValue());
    if (indexPath.section == 0 && badges.isArray() && entry < int64_t(badges.count())) {
      if (badges[entry].intValue() == 3) {
        view->addBadgeByType(OtherD::kBadgeDot);
        view->setBadgeShow(true);
      } else {
        // A dot left from the row this cell showed before is hidden, not removed, so it can be
        // shown again without building a new one.
        view->setBadgeShow(false);
      }
    }
  }
  return cell;
}

// ---- taps ----

bool OtherStockListView::isOnTop() const {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  auto top = nav ? nav->topViewController() : nullptr;
  // isViewLoaded is tested first, so view() is asked only of a controller whose view already
  // exists.
  return top && top->isViewLoaded() && isDescendantOf(top->view().get());
}

void OtherStockListView::selectOtherStockListCell(OtherStockListViewCell&, ui::Button& button) {
  if (!isOnTop()) {
    CMLOG(CMLogLevelInfo, "----other do after desition, return");
    return;
  }
  dispatchTag(button.tag(), button.titleForState(ui::ControlState::Normal).value_or(""));
}

// The first matching range wins, so the order of the tests matters. Branches up to 6008 return and
// never reach the final operation lookup. `listType` is evaluated only in the branches that need
// the title's list type.
void OtherStockListView::dispatchTag(int64_t tag, const std::string& title) {
  using OtherD::V;
  auto listType = [&title] { return int64_t(MarketDataUtiles::getListTypeByMarkNameFromStockListConfig(title)); };
  if (tag >= 4000 && tag <= 4999) return;
  if (tag >= 5000 && tag <= 5999) {
    if (OtherD::services().openNewsMore) OtherD::services().openNewsMore(tag - 5000);
    return;
  }
  if (tag >= 6000 && tag <= 6008) {
    // Both tables are indexed by tag - 6000: tag 6003 records 1240 and opens kind 15. The zero
    // kinds belong to 6005 and 6008, which have branches of their own, and the zero operation
    // makes count() skip 6005.
    static constexpr int64_t kOperations[] = {1238, 1145, 1239, 1240, 1241, 0, 1242, 1146, 1147};
    static constexpr int32_t kKinds[] = {12, 13, 14, 15, 16, 0, 17, 18, 0};
    OtherD::count(kOperations[tag - 6000]);
    if (tag == 6005) {
      if (OtherD::services().showPriceAlertList) OtherD::services().showPriceAlertList();
    } else if (tag == 6008) {
      OtherD::openWebPage("OtherProductsToolWebPage");
    } else {
      OtherD::open(kKinds[tag - 6000]);
    }
    return;
  }
  if (tag >= 208 && tag <= 211) {
    OtherD::open(5, V::dictionary({{"QuoteType", tag}}));
  } else if (tag >= 200 && tag <= 206) {
    OtherD::open(4, V::dictionary({{"QuoteType", listType()}}));
  } else if (tag >= 400 && tag <= 589) {
    const V category = dataCenter_->getCategoryDictWithCategoryName(title);
    // A title the tree does not know still opens the page, with an empty dictionary.
    OtherD::open(7, category.isDictionary() ? category : V::dictionary());
  } else if (tag >= 600 && tag <= 602) {
    if (tag == 600) OtherD::count(1204);
    if (tag == 601) OtherD::count(1205);
    V info = V::dictionary({{"QuoteType", listType()}});
    if (tag == 602) info.set("QuoteCodeList", V::array({V("FEXAGUSD"), V("FEXAUUSD"), V("FEXPTUSD"), V("FEXPDUSD")}));
    OtherD::open(6, info);
  } else if (tag >= OtherD::kFirstElectronicTag && tag <= 3999) {
    // Every electronic market opens its products, the twenty-first and later ones too (their
    // titles name no list type, so the last row of this table would open an empty list).
    const V names = OtherD::names(dataCenter_->getProductCategory(3));
    // The tree may have changed since the sections were built, so the offset is checked against
    // the current list: with two names left, tag 3002 opens nothing.
    if (tag - OtherD::kFirstElectronicTag < int64_t(names.count()))
      doProductByMarketAndParent(names[tag - OtherD::kFirstElectronicTag].stringValue(), OtherD::kBulkElectronic);
  } else if (tag >= 700 && tag <= 704) {
    OtherD::open(19, V::dictionary({{"QuoteType", tag}}));
  } else if (tag == 706) {
    OtherD::openWebPage("OtherProductsWebPage");
  } else if (tag >= 900 && tag <= 902) {
    static constexpr int64_t kTypes[] = {20559, 20297, 20298};
    OtherD::open(9, V::dictionary({{"type", kTypes[tag - 900]}}));
  } else {
    // Everything not claimed above ends here, and the list type of the title decides between the
    // bond page and the plain list.
    const int64_t type = listType();
    if (MarketDataUtiles::isHSBond(int32_t(type))) {
      OtherD::open(11, V::dictionary({{"QuoteType", type}, {"QuoteListTitle", title}}));
    } else if (tag == OtherD::kCommonCommoditiesTag) {
      OtherD::count(1286);
      OtherD::open(8, V::dictionary({{"QuoteListTitle", title}}));
    } else {
      OtherD::open(0, V::dictionary({{"QuoteType", type}, {"QuoteListTitle", title}}));
    }
  }
  // Tags missing from the table give 0 and record nothing; tag 700, for example, records 1272.
  OtherD::count(OtherD::functionId(tag));
}

void OtherStockListView::doProductByMarketAndParent(const std::string& market, const std::string& parent) {
  using OtherD::V;
  auto& center = *dataCenter_;
  // Without a parent the market's own category is opened. With one, the parent's category is
  // opened and the market only selects a position in it.
  const V found = parent.empty() ? center.getCategoryDictWithCategoryName(market)
                                 : center.getCategoryDictWithParentName(parent, true);
  int64_t index = 0;
  if (!parent.empty()) {
    const int64_t at = found["kCategoryList"].indexOf(V(market));
    // A market missing from the parent's list falls back to the first position; one in third place
    // gives index 2.
    index = at < 0 ? 0 : at;
  }
  V info = V::dictionary();
  // Copied before the two keys below are set, so the title and index chosen here win over entries
  // of the same name.
  if (found.isDictionary()) info.addEntries(found);
  info.set("QuoteListTitle", V(parent.empty() ? market : parent));
  info.set("QuoteProductTitleIndex", V(index));
  OtherD::open(7, info);
}

}  // namespace yrk
