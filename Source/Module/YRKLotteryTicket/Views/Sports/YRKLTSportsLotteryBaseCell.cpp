/*
 * Builds and fills the match rows of a sports betting list, one row class for each game in a
 * table. The factory makes the row and then calls build(), which lays out the shared frame of
 * match details and teams and lets the concrete row fill the betting area through virtual hooks.
 * After that setEntity() writes a match into the row and marks the options already held in that
 * match's betting record. A tap on a tile goes the other way, into the same record and then on to
 * the row's delegate. Rows with a button instead of tiles show the chosen keys as text through
 * refresh() and go back through revert().
 */
#include "YRKLTSportsLotteryBaseCell.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryBaseCell_detail {

constexpr gfx::Color kSeparator = gfx::Color::fromRGB(226, 226, 226);
constexpr gfx::Color kRed = gfx::Color::fromRGB(226, 8, 7);
constexpr gfx::Color kGiving = gfx::Color::fromRGB(220, 40, 5);
constexpr gfx::Color kTaking = gfx::Color::fromRGB(60, 81, 162);

// Returns the layer it was given, so that it can wrap a creation call.
std::shared_ptr<ui::TextLayer> centred(std::shared_ptr<ui::TextLayer> layer) {
  layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  return layer;
}

// Rounded up, so that a frame of this width is never a fraction narrower than its text.
double widthOf(const std::string& text, double size) {
  return std::ceil(gfx::measureText(text, gfx::Font::systemFont(size)).width);
}

// The height a line of `size` points needs: the layers draw from their top and cut what falls
// below, and the CJK face's line is taller than the mark's 15 points.
double lineHeightOf(double size) { return std::ceil(gfx::Font::systemFont(size).metrics().lineHeight()); }

// The tags and items of a tile row's play.
std::vector<std::pair<int64_t, YRKLTCathecticItemPtr>> tilesOf(int64_t play, const YRKLTSportsLotteryEntity* m) {
  // Reads a field through a member pointer. Without a match the item is null but the tags remain,
  // which is how the tiles can be created before any data arrives.
  const auto item = [&](YRKLTCathecticItemPtr YRKLTSportsLotteryEntity::*field) { return m ? m->*field : nullptr; };
  using E = YRKLTSportsLotteryEntity;
  // The order here fixes the tiles' order from left to right, and setEntity() pairs tiles and
  // items by position. The tags must equal those of the record's items, or a saved choice would
  // find no tile to mark.
  switch (play) {
    case 121: return {{110, item(&E::concedeVictoryOdds)}, {111, item(&E::concedeTieOdds)}, {112, item(&E::concedeLossOdds)}};
    case 112: return {{120, item(&E::upOdd)}, {121, item(&E::upEven)}, {122, item(&E::downOdd)}, {123, item(&E::downEven)}};
    default: return {{100, item(&E::victoryOdds)}, {101, item(&E::tieOdds)}, {102, item(&E::lossOdds)}};
  }
}

// The keys of the record's options of one play, spaces removed, joined by one space ("1:0 2:1").
std::string keysOf(const YRKLTSportsLotteryCathectic& record, int64_t play) {
  std::string out;
  if (const auto* chosen = record.cathecticItemsWithType(play))
    for (const auto& item : *chosen) {
      // A copy, so that removing the spaces leaves the record's own key as it was.
      std::string key = item->key;
      std::erase(key, ' ');
      out += (out.empty() ? "" : " ") + key;
    }
  return out;
}

gfx::Image arrow(bool up) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      up ? "grayArrowUp.png" : "grayArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage"));
}

}  // namespace YRKLTSportsLotteryBaseCell_detail

namespace LTBC = YRKLTSportsLotteryBaseCell_detail;

// Everything scales from a 320 point wide design: on a 375 point screen a unit is 1.171875, and
// the left part of 70 units is about 82 points wide.
YRKLTSportsLotteryBaseCell::YRKLTSportsLotteryBaseCell(std::string reuseIdentifier)
    : YRKLTSportsLotteryAccordionCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  width_ = ui::Screen::main().bounds().size.width;
  unit_ = width_ / 320;
}

// Kept out of the constructor for two reasons: a base constructor cannot reach the derived rows'
// overrides, and addTiles() needs shared_from_this(), which works only once a shared_ptr owns the
// row.
void YRKLTSportsLotteryBaseCell::build() {
  const double u = unit_, S = width_, H = contentHeight(), T = kTeamHeight, w = 70 * u;
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::white());
  setSelectedBackgroundView(selected);

  contentView1_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, S, H});
  contentView1_->setBackgroundColor(gfx::Color::white());
  contentView1_->setUserInteractionEnabled(true);
  // Clipping matters when the mixed play's row shrinks again: the separator of its extra line
  // stays in this view and is hidden only because it then lies below the bottom edge.
  contentView1_->setClipsToBounds(true);
  contentView()->addSubview(contentView1_);

  leftPart_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, w, H});
  leftPart_->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  // Captures a bare this. A shared pointer to the row would form a cycle, since the row owns the
  // button that holds the handler.
  leftPart_->addTarget([this](ui::Control&, const ui::Event*) { toggle(); }, ui::ControlEvents::TouchUpInside);
  contentView1_->addSubview(leftPart_);
  matchesLayer_ = LTBC::centred(YRKLTUIUtil::createTextLayerWithFrame({0, 5, w, 15}, 11, gfx::Color::fromRGB(75, 75, 75)));
  closeTimeLayer_ =
      LTBC::centred(YRKLTUIUtil::createTextLayerWithFrame({0, 20, w, 15}, 10, gfx::Color::fromRGB(140, 140, 140)));
  leftPart_->layer()->addSublayer(matchesLayer_);
  leftPart_->layer()->addSublayer(closeTimeLayer_);
  eventsLabel_ = YRKLTUIUtil::createLabelWithFrame({10, 40, w - 20, 18}, "", gfx::Color::white(), gfx::Font::systemFont(11));
  eventsLabel_->layer()->setCornerRadius(3);
  eventsLabel_->setClipsToBounds(true);
  // The label lies on top of the button, so it lets touches through, and a tap on the event name
  // toggles the row as well.
  eventsLabel_->setUserInteractionEnabled(false);
  leftPart_->addSubview(eventsLabel_);
  angleView_ = std::make_shared<ui::ImageView>(gfx::Rect{30, 60, 10, 5});
  angleView_->setImage(LTBC::arrow(false));
  leftPart_->addSubview(angleView_);
  leftSeparator_ = YRKLTUIUtil::colorLayerForSeparatorWithFrame({w, 0, 1, H}, LTBC::kSeparator);
  contentView1_->layer()->addSublayer(leftSeparator_);

  teamsPart_ = std::make_shared<ui::Button>(gfx::Rect{w + 1, 0, S - w - 1, T});
  // No action is attached here. A row that wants the teams line to respond adds its own in
  // didBuild().
  contentView1_->addSubview(teamsPart_);
  hotView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 20 * u, 20 * u});
  hotView_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("hot@2x.png"));
  hotView_->setHidden(true);
  teamsPart_->addSubview(hotView_);
  const gfx::Color rank = gfx::Color::fromRGB(152, 152, 152), team = gfx::Color::fromRGB(49, 49, 50);
  // The frames of names and rankings are only starting places, as placeSides() moves them to fit
  // each match's texts. The mark in the middle keeps its frame, and the others are measured from
  // it.
  hostRankingLayer_ = YRKLTUIUtil::createTextLayerWithFrame({20 * u, 10, 15 * u, 15}, 12, rank);
  hostTeamLayer_ = YRKLTUIUtil::createTextLayerWithFrame({35 * u, 8, 58 * u, 15}, 14, team);
  // The mark is as high as its 14-point line (the layer cuts what falls below it); the names
  // take its height.
  highlightLayer_ = LTBC::centred(YRKLTUIUtil::createTextLayerWithFrame(
      {93 * u, 8, 30 * u, std::max(15.0, LTBC::lineHeightOf(14))}, "VS", 14, LTBC::kRed));
  guestTeamLayer_ = YRKLTUIUtil::createTextLayerWithFrame({123 * u, 8, 58 * u, 15}, 14, team);
  guestRankingLayer_ = YRKLTUIUtil::createTextLayerWithFrame({181 * u, 10, 15 * u, 15}, 12, rank);
  for (const auto& l : {hostRankingLayer_, hostTeamLayer_, highlightLayer_, guestTeamLayer_, guestRankingLayer_})
    teamsPart_->layer()->addSublayer(l);
  contentView1_->layer()->addSublayer(
      YRKLTUIUtil::colorLayerForSeparatorWithFrame({w + 1, T, S - w - 1, 1}, LTBC::kSeparator));

  // Starts one point after both separators, so the tiles cover neither line. The area is already
  // in the view tree when the hook receives it.
  auto area = std::make_shared<ui::View>(gfx::Rect{w + 1, T + 1, S - w - 1, H - T - 1});
  contentView1_->addSubview(area);
  initCathecticContentView(*area);
  // Comes last, so that an override may move or extend any shared part, the betting area included.
  didBuild();
}

namespace YRKLTSportsLotteryBaseCell_detail {

// Gives every row class a maker with one signature, which lets the table below hold plain function
// pointers.
template <class Row>
std::shared_ptr<YRKLTSportsLotteryBaseCell> make(const std::string& reuseIdentifier) {
  return std::make_shared<Row>(reuseIdentifier);
}

// The name is a view and not a copy, so it must refer to text that lives as long as the table.
struct RowClass {
  int64_t game;
  std::string_view name;
  std::shared_ptr<YRKLTSportsLotteryBaseCell> (*make)(const std::string&);
};

// The one place that ties a game to its row class. Both the lookup by game and the lookup by class
// name read it, so a new game needs its line here to get a row.
constexpr RowClass kRowClasses[] = {
    {128, YRKLTSportsLotteryNormalCell::staticClassName(), make<YRKLTSportsLotteryNormalCell>},
    {121, YRKLTSportsLotteryConcedeCell::staticClassName(), make<YRKLTSportsLotteryConcedeCell>},
    {111, YRKLTSportsLotteryBDNormalCell::staticClassName(), make<YRKLTSportsLotteryBDNormalCell>},
    {112, YRKLTSportsLotteryBDOddEvenCell::staticClassName(), make<YRKLTSportsLotteryBDOddEvenCell>},
    {122, YRKLTSportsLotteryScoreCell::staticClassName(), make<YRKLTSportsLotteryScoreCell>},
    {123, YRKLTSportsLotteryTotalGoalCell::staticClassName(), make<YRKLTSportsLotteryTotalGoalCell>},
    {124, YRKLTSportsLotteryHalfAndWholeCell::staticClassName(), make<YRKLTSportsLotteryHalfAndWholeCell>},
    {114, YRKLTSportsLotteryBDScoreCell::staticClassName(), make<YRKLTSportsLotteryBDScoreCell>},
    {113, YRKLTSportsLotteryBDTotalGoalCell::staticClassName(), make<YRKLTSportsLotteryBDTotalGoalCell>},
    {115, YRKLTSportsLotteryBDHalfAndWholeCell::staticClassName(), make<YRKLTSportsLotteryBDHalfAndWholeCell>},
    {127, YRKLTSportsLotteryCombineCell::staticClassName(), make<YRKLTSportsLotteryCombineCell>},
};

}  // namespace YRKLTSportsLotteryBaseCell_detail

// Creates a finished row by class name. A name that is not in the table gives null, which callers
// have to expect.
std::shared_ptr<YRKLTSportsLotteryBaseCell> YRKLTSportsLotteryBaseCell::makeRowOfClass(const std::string& className,
                                                                                       const std::string& reuseIdentifier) {
  for (const auto& c : LTBC::kRowClasses)
    if (c.name == className) {
      auto row = c.make(reuseIdentifier);
      // Must follow the creation above: the row needs its owning shared_ptr before build() makes
      // the tiles, because they take the row as their delegate.
      row->build();
      return row;
    }
  return nullptr;
}

// A game without a row gives an empty name, which makeRow() passes on and turns into a null row.
std::string YRKLTSportsLotteryBaseCell::rowClassOfGame(int64_t gameTypeId) {
  for (const auto& c : LTBC::kRowClasses)
    if (c.game == gameTypeId) return std::string(c.name);
  return {};
}

std::shared_ptr<YRKLTSportsLotteryBaseCell> YRKLTSportsLotteryBaseCell::makeRow(int64_t gameTypeId,
                                                                                const std::string& reuseIdentifier) {
  return makeRowOfClass(rowClassOfGame(gameTypeId), reuseIdentifier);
}

// Only the mixed play's row has a height of its own. Any other name, even an unknown one, gets the
// common height.
double YRKLTSportsLotteryBaseCell::heightForCellOfClass(const std::string& className) {
  return className == YRKLTSportsLotteryCombineCell::staticClassName() ? YRKLTSportsLotteryCombineCell::heightForCell()
                                                                       : heightForCell();
}

void YRKLTSportsLotteryBaseCell::expandTagChanged() {
  // The tag may change before build() has created the arrow.
  if (!angleView_) return;
  // Other tags open other rows; the arrow keeps what it showed.
  if (expandTag() == 0 || expandTag() == 1) angleView_->setImage(LTBC::arrow(expandTag() == 1));
}

void YRKLTSportsLotteryBaseCell::setHighlightString(const std::string& text, gfx::Color color) {
  highlightLayer_->setString(text);
  highlightLayer_->setForegroundColor(color);
}

// Places the texts outward from the mark. With a unit of 1 the mark spans 93 to 123, so a host
// name 42 wide runs from 51 to 93 and a host ranking 14 wide starts at 51 - 14 - 5 = 32. The
// guest's side mirrors this from 123. Needs a match in entity_, which setEntity() makes sure of.
void YRKLTSportsLotteryBaseCell::placeSides() {
  const gfx::Rect mark = highlightLayer_->frame();
  const double host = LTBC::widthOf(entity_->hostTeam, 14), guest = LTBC::widthOf(entity_->guestTeam, 14);
  // The names start at the mark's top and take its height, so their baseline stays the mark's.
  const double nameHeight = mark.size.height;
  const gfx::Rect hostFrame{mark.origin.x - host, mark.origin.y, host, nameHeight};
  const gfx::Rect guestFrame{mark.origin.x + mark.size.width, mark.origin.y, guest, nameHeight};
  hostTeamLayer_->setFrame(hostFrame);
  guestTeamLayer_->setFrame(guestFrame);
  // Without a ranking the old frame stays, which does no harm because the empty string set below
  // clears the text of the match shown before.
  if (!entity_->hostRanking.empty()) {
    const double r = LTBC::widthOf(entity_->hostRanking, 12);
    hostRankingLayer_->setFrame({hostFrame.origin.x - r - 5, 10, r, mark.size.height});
  }
  if (!entity_->guestRanking.empty()) {
    const double r = LTBC::widthOf(entity_->guestRanking, 12);
    guestRankingLayer_->setFrame({guestFrame.origin.x + guestFrame.size.width + 5, 10, r, mark.size.height});
  }
  hostTeamLayer_->setString(entity_->hostTeam);
  guestTeamLayer_->setString(entity_->guestTeam);
  hostRankingLayer_->setString(entity_->hostRanking);
  guestRankingLayer_->setString(entity_->guestRanking);
}

// Fills the shared parts. A null match is stored but leaves the drawn contents as they were. A
// match must come with a betting record, since it is dereferenced at the end, where the virtual
// call marks the tiles of the concrete row.
void YRKLTSportsLotteryBaseCell::setEntity(const YRKLTSportsEntityPtr& entity) {
  entity_ = entity;
  if (!entity_) return;
  hotView_->setHidden(!entity_->isHot);
  matchesLayer_->setString(entity_->matches);
  eventsLabel_->setText(entity_->events);
  eventsLabel_->setBackgroundColor(entity_->eventsColor);
  closeTimeLayer_->setString(fnd::format("%@截止", entity_->closeTime));
  placeSides();
  selectCathecticItemWithData(*entity_->cathectic);
}

// Swaps the betting record inside the match, not in a copy, so whoever shares the match sees the
// new record too. Without a match or a record nothing changes.
void YRKLTSportsLotteryBaseCell::setCathectic(const std::shared_ptr<YRKLTSportsLotteryCathectic>& cathectic) {
  if (!entity_ || !cathectic) return;
  entity_->cathectic = cathectic;
  selectCathecticItemWithData(*cathectic);
}

bool YRKLTSportsLotteryBaseCell::cathecticItemViewCanSelectWithEntity(YRKLTSportsLotteryCathecticItemView& tile,
                                                                      const YRKLTCathecticItemPtr&) {
  // The delegate is held weakly. If none is set or it is gone, every choice is allowed.
  const auto d = cellDelegate_.lock();
  return !d || d->lotteryCellCanSelectCathecticItemView(*this, tile);
}

void YRKLTSportsLotteryBaseCell::cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView& tile,
                                                                 bool selected, const YRKLTCathecticItemPtr& item) {
  // The record is changed before the delegate is told, so the delegate already reads the new
  // state. It is told even when the row has no match.
  if (entity_) {
    if (selected) entity_->cathectic->addCathecticItem(item);
    else entity_->cathectic->removeCathecticItem(item);
  }
  if (const auto d = cellDelegate_.lock()) d->lotteryCellSelected(*this, selected, tile);
}

// ---------------------------------------------------------------- tile rows

YRKLTSportsLotteryTileRowCell::YRKLTSportsLotteryTileRowCell(int64_t gameTypeId, std::string reuseIdentifier)
    : YRKLTSportsLotteryBaseCell(std::move(reuseIdentifier)), gameTypeId_(gameTypeId) {}

// Divides the area into equal tiles with one point between them. Three tags in an area 249 wide
// give (249 - 2) / 3 = 82.33, rounded up to 83, so the tiles start at 0, 84 and 168.
std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> YRKLTSportsLotteryBaseCell::addTiles(
    ui::View& area, const std::vector<int64_t>& tags) {
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> tiles;
  const double W = area.bounds().size.width, Ho = area.bounds().size.height;
  const double n = static_cast<double>(tags.size());
  // The cast to float drops the tiny excess a double division can leave, which would otherwise
  // push an exact width up by a whole point.
  const double t = std::ceil(static_cast<float>((W - (n - 1)) / n));
  // The row itself is the tiles' delegate, so taps arrive in its cathecticItemView methods. If the
  // row class does not implement that interface the cast gives null.
  auto self = std::dynamic_pointer_cast<YRKLTCathecticItemViewDelegate>(shared_from_this());
  for (size_t k = 0; k < tags.size(); ++k) {
    const double x = static_cast<double>(k) * (t + 1);
    auto tile = YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrame({x, 0, t, Ho}, self,
                                                                             gfx::Color::fromRGB(138, 138, 141),
                                                                             gfx::Color::white());
    tile->setSelectedBgImage(
        YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("cathectic_selected2@2x.png"));
    // Where the picture is missing the chosen tile still shows as chosen.
    tile->setSelectedBgColor(LTBC::kRed);
    // The tag is the only link from an item in the betting record back to its tile.
    tile->setTag(tags[k]);
    area.addSubview(tile);
    tiles.push_back(tile);
    // Drawn in the gap left of every tile but the first.
    if (k > 0) area.addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({x - 1, 0, 1, Ho}, LTBC::kSeparator));
  }
  return tiles;
}

// There is no match yet, so only the tags are taken from the play's list.
void YRKLTSportsLotteryTileRowCell::initCathecticContentView(ui::View& area) {
  std::vector<int64_t> tags;
  for (const auto& [tag, item] : LTBC::tilesOf(gameTypeId_, nullptr)) tags.push_back(tag);
  tiles_ = addTiles(area, tags);
}

// Tiles get their items first and the base class runs last, because it ends by marking the chosen
// tiles. A null match hands null items to the tiles.
void YRKLTSportsLotteryTileRowCell::setEntity(const YRKLTSportsEntityPtr& entity) {
  const auto items = LTBC::tilesOf(gameTypeId_, entity.get());
  for (size_t k = 0; k < tiles_.size() && k < items.size(); ++k) tiles_[k]->setEntity(items[k].second);
  // Play 121 shows its handicap even at zero, as "+0". Play 111 shows one only when it is not
  // zero, and otherwise a grey "VS" that also replaces the handicap of an earlier match. Other
  // plays keep the red mark from build().
  if (entity && (gameTypeId_ == 121 || (gameTypeId_ == 111 && entity->concedePoints != 0))) {
    setHighlightString(fnd::format("%+d", static_cast<int>(entity->concedePoints)),
                       entity->concedePoints >= 1 ? LTBC::kGiving : LTBC::kTaking);
  } else if (gameTypeId_ == 111) {
    setHighlightString("VS", gfx::Color::fromRGB(186, 186, 186));
  }
  YRKLTSportsLotteryBaseCell::setEntity(entity);
}

void YRKLTSportsLotteryTileRowCell::selectCathecticItemWithData(const YRKLTSportsLotteryCathectic& record) {
  // Cleared first, since the row may still carry the marks of another match or an older record.
  for (const auto& tile : tiles_) tile->setSelected(false);
  const auto* chosen = record.cathecticItemsWithType(gameTypeId_);
  if (!chosen) return;
  for (const auto& item : *chosen)
    for (const auto& tile : tiles_)
      if (tile->tag() == item->tag) tile->setSelected(true);
}

// ---------------------------------------------------------------- button rows

YRKLTSportsLotteryButtonRowCell::YRKLTSportsLotteryButtonRowCell(int64_t gameTypeId, std::string reuseIdentifier)
    : YRKLTSportsLotteryBaseCell(std::move(reuseIdentifier)), gameTypeId_(gameTypeId) {}

std::string YRKLTSportsLotteryButtonRowCell::defaultTitle() const {
  switch (gameTypeId_) {
    case 122: case 114: return "比分投注";
    case 123: case 113: return "总进球投注";
    default: return "半全场投注";
  }
}

// One button fills the whole area. It starts with the play's default title, which stays until
// refresh() replaces it.
void YRKLTSportsLotteryButtonRowCell::initCathecticContentView(ui::View& area) {
  button_ = std::make_shared<ui::Button>(area.bounds());
  button_->setTitle(defaultTitle());
  button_->setTitleColor(gfx::Color::fromRGB(44, 45, 44));
  const bool score = gameTypeId_ == 122 || gameTypeId_ == 114;
  button_->setTitleColor(score ? gfx::Color::fromRGB(159, 159, 160) : gfx::Color::fromRGB(159, 161, 159),
                         ui::ControlState::Disabled);
  button_->addTarget([this](ui::Control&, const ui::Event*) { doWithNoExpand(); }, ui::ControlEvents::TouchUpInside);
  area.addSubview(button_);
}

// Shows the chosen keys, such as "1:0 2:1". With no match or no choice the title becomes empty.
// The default title returns only through revert().
void YRKLTSportsLotteryButtonRowCell::refresh() {
  button_->setTitle(entity() ? LTBC::keysOf(*entity()->cathectic, gameTypeId_) : std::string());
}

void YRKLTSportsLotteryButtonRowCell::revert() { button_->setTitle(defaultTitle()); }

void YRKLTSportsLotteryButtonRowCell::setDisabled(bool on) {
  // Leaves early when nothing changes, so neither the base state nor the button is touched again.
  if (on == disabled()) return;
  YRKLTSportsLotteryBaseCell::setDisabled(on);
  button_->setEnabled(!on);
}

// ---------------------------------------------------------------- the mixed play's row

YRKLTSportsLotteryCombineCell::YRKLTSportsLotteryCombineCell(std::string reuseIdentifier)
    : YRKLTSportsLotteryBaseCell(std::move(reuseIdentifier)) {}

// Switches the left part between two fixed layouts, the tall one being higher by the extra line.
// The three entries of y belong to the match number, the closing time and the event name.
void YRKLTSportsLotteryCombineCell::placeLeftPart(bool tall) {
  const double w = 70 * unit();
  const double y[] = {tall ? 35.0 : 20.0, tall ? 60.0 : 45.0, tall ? 100.0 : 70.0};
  leftPart()->setFrame({0, 0, w, tall ? kCombineHeight + kExtraHeight : kCombineHeight});
  matchesLayer()->setFrame({0, y[0], w, 15});
  closeTimeLayer()->setFrame({0, y[1], w, 15});
  eventsLabel()->setFrame({10, y[2], w - 20, 18});
  angleView()->setFrame({30, tall ? 120.0 : 90.0, 10, 5});
}

void YRKLTSportsLotteryCombineCell::didBuild() {
  // build() placed these parts for the ordinary rows, so they are moved here to this row's own
  // layout.
  placeLeftPart(false);
  // The teams line opens the option page too, marked by its arrow.
  teamsPart()->addTarget([this](ui::Control&, const ui::Event*) { doWithNoExpand(); }, ui::ControlEvents::TouchUpInside);
  const gfx::Rect b = teamsPart()->bounds();
  // The arrow is 11 by 13, so the offsets 5.5 and 6.5 put its centre 20 points from the right edge
  // and at mid height.
  teamsPart()->layer()->addSublayer(YRKLTUIUtil::imageLayerWithFrame(
      {b.size.width - 20 - 5.5, b.size.height / 2 - 6.5, 11, 13},
      YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("grayArrowRight.png")));
}

// Two lines of equal height share the area with a one point separator: at a height of 101 each
// gets 50 and the second starts at 51. The upper line belongs to play 128, the lower to the
// handicap play 121.
void YRKLTSportsLotteryCombineCell::initCathecticContentView(ui::View& area) {
  const double u = unit(), W = area.bounds().size.width, H = area.bounds().size.height, g = (H - 1) / 2;
  const auto box = [&](double y, const std::string& text, gfx::Color bg, gfx::Color fg) {
    auto label = YRKLTUIUtil::createLabelWithFrame({0, y, 20 * u, g}, text, fg, gfx::Font::systemFont(12));
    label->setBackgroundColor(bg);
    area.addSubview(label);
    return label;
  };
  box(0, "0", gfx::Color::fromRGB(255, 225, 179), gfx::Color::fromRGB(180, 120, 34));
  concedePointsLabel_ = box(g + 1, "", gfx::Color::fromRGB(144, 205, 255), gfx::Color::fromRGB(53, 116, 170));
  area.layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, g, W, 1}, LTBC::kSeparator));
  area.layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({20 * u, 0, 1, H}, LTBC::kSeparator));
  // Builds one line twice in the same frame, as a container of tiles and as a notice that the play
  // is not supported, of which setEntity() shows one. The tiles sit inside the container, so
  // hiding it hides them all.
  const auto line = [&](double y, std::vector<int64_t> tags, std::shared_ptr<ui::View>& container,
                        std::shared_ptr<ui::Label>& unsupported) {
    const gfx::Rect frame{20 * u + 1, y, W - 20 * u - 1, g};
    container = std::make_shared<ui::View>(frame);
    area.addSubview(container);
    unsupported = YRKLTUIUtil::createLabelWithFrame(frame, "不支持该种玩法", gfx::Color::fromRGB(138, 138, 141),
                                                    gfx::Font::systemFont(13));
    unsupported->setHidden(true);
    area.addSubview(unsupported);
    return addTiles(*container, tags);
  };
  normalTiles_ = line(0, {100, 101, 102}, normalContainer_, normalUnsupported_);
  concedeTiles_ = line(g + 1, {110, 111, 112}, concedeContainer_, concedeUnsupported_);
}

void YRKLTSportsLotteryCombineCell::setEntity(const YRKLTSportsEntityPtr& entity) {
  // Before build() there is nothing to fill, and the match is not stored either.
  if (!concedePointsLabel_) return;
  if (entity) {
    const bool giving = entity->concedePoints >= 1;
    concedePointsLabel_->setText(fnd::format("%+d", static_cast<int>(entity->concedePoints)));
    concedePointsLabel_->setBackgroundColor(giving ? gfx::Color::fromRGB(255, 157, 158) : gfx::Color::fromRGB(144, 205, 255));
    concedePointsLabel_->setTextColor(giving ? gfx::Color::fromRGB(160, 69, 170) : gfx::Color::fromRGB(53, 116, 170));
    // A line that is not on sale returns before its tiles get new items, so hidden tiles may still
    // hold those of an earlier match. The items are matched by position and must not outnumber the
    // tiles.
    const auto show = [](bool onSale, const std::shared_ptr<ui::View>& container, const std::shared_ptr<ui::Label>& label,
                         const std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>>& tiles,
                         std::initializer_list<YRKLTCathecticItemPtr> items) {
      container->setHidden(!onSale);
      label->setHidden(onSale);
      if (!onSale) return;
      size_t k = 0;
      for (const auto& item : items) tiles[k++]->setEntity(item);
    };
    // Bit 0x100 stands for the upper line and bit 0x1 for the lower one: 0x101 shows the tiles of
    // both, 0x100 only those of the upper line.
    show((entity->gameVisible & 0x100) != 0, normalContainer_, normalUnsupported_, normalTiles_,
         {entity->victoryOdds, entity->tieOdds, entity->lossOdds});
    show((entity->gameVisible & 0x1) != 0, concedeContainer_, concedeUnsupported_, concedeTiles_,
         {entity->concedeVictoryOdds, entity->concedeTieOdds, entity->concedeLossOdds});
  }
  YRKLTSportsLotteryBaseCell::setEntity(entity);
}

// Replaces the row as the tiles' delegate. From then on taps go to d, and this row's own record
// update runs only if d passes them on. The outer loop copies lists of pointers, so it still
// reaches the real tiles.
void YRKLTSportsLotteryCombineCell::setTilesDelegate(const std::shared_ptr<YRKLTCathecticItemViewDelegate>& d) {
  for (const auto& tiles : {normalTiles_, concedeTiles_})
    for (const auto& tile : tiles) tile->setDelegate(d);
}

void YRKLTSportsLotteryCombineCell::selectCathecticItemWithData(const YRKLTSportsLotteryCathectic& record) {
  // Each line is cleared and marked from its own play's choices, so a choice in one never lights a
  // tile in the other.
  for (const auto& [play, tiles] : {std::pair{int64_t{128}, &normalTiles_}, std::pair{int64_t{121}, &concedeTiles_}}) {
    for (const auto& tile : *tiles) tile->setSelected(false);
    if (const auto* chosen = record.cathecticItemsWithType(play))
      for (const auto& item : *chosen)
        for (const auto& tile : *tiles)
          if (tile->tag() == item->tag) tile->setSelected(true);
  }
}

// Collects the choices that have no tiles in this row. Keys within a play are joined by a space
// and plays by a comma, so two scores and one goal count read "1:0 2:1,3". Plays without a choice
// leave no stray comma.
std::string YRKLTSportsLotteryCombineCell::getCathecticString() const {
  if (!entity()) return {};
  std::string out;
  for (const int64_t play : {122, 123, 124}) {
    const std::string part = LTBC::keysOf(*entity()->cathectic, play);
    if (!part.empty()) out += (out.empty() ? "" : ",") + part;
  }
  return out;
}

void YRKLTSportsLotteryCombineCell::refresh() {
  const double w = 70 * unit(), S = width();
  // The extra line is created on first use and kept, so later calls only change its title. Its
  // separator is added in the same block, which keeps repeated calls from stacking up more of
  // them.
  if (!extraLine_) {
    contentView1()->layer()->addSublayer(
        YRKLTUIUtil::colorLayerForSeparatorWithFrame({w + 1, kCombineHeight, S - w - 1, 1}, LTBC::kSeparator));
    extraLine_ = std::make_shared<ui::View>(gfx::Rect{w + 1, kCombineHeight + 1, S - w - 1, kExtraHeight - 1});
    extraButton_ = std::make_shared<ui::Button>(gfx::Rect{10, 4, S - w - 21, 20});
    extraButton_->setTitleColor(LTBC::kRed);
    extraButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
    extraButton_->titleLabel()->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
    extraButton_->addTarget([this](ui::Control&, const ui::Event*) { doWithNoExpand(); },
                            ui::ControlEvents::TouchUpInside);
    extraLine_->addSubview(extraButton_);
  }
  // revert() takes the line out of the view but keeps the object, so it may have to be put back
  // here.
  if (!extraLine_->superview()) contentView1()->addSubview(extraLine_);
  extraButton_->setTitle(getCathecticString());
  // The content, the separator and the left part must grow together, or the clipped content view
  // would cut the extra line off.
  contentView1()->setFrame({0, 0, S, kCombineHeight + kExtraHeight});
  leftSeparator()->setFrame({w, 0, 1, kCombineHeight + kExtraHeight});
  placeLeftPart(true);
}

// Undoes the growth done by refresh() and may be called without it, as the extra line is checked
// first.
void YRKLTSportsLotteryCombineCell::revert() {
  const double w = 70 * unit(), S = width();
  if (extraLine_) extraLine_->removeFromSuperview();
  contentView1()->setFrame({0, 0, S, kCombineHeight});
  leftSeparator()->setFrame({w, 0, 1, kCombineHeight});
  placeLeftPart(false);
}

}  // namespace yrk
