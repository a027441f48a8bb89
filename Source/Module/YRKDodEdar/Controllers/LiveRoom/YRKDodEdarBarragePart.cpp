/*
 * Counts a room's likes, decides when and in which colour hearts rise, and drives the board and
 * the show-link slot. Every random choice goes through draw() in a fixed order, so a fixed source
 * gives the same colours, gaps and ways again. sendHearts only settles colour and time and hands
 * each heart to its callbacks; floatHeart puts one on a layer along the way heartPath gives.
 * startRoom clears the counts of a room, while the total sent, the random source and the views
 * carry over. say, showLinksFor and hideShowLinks do nothing until the view they need has been
 * built.
 */
#include "YRKDodEdarBarragePart.h"

#include <random>

#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIKit/Animation.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

namespace dod_edar_barrage_part_detail {

const gfx::Color kBarrageName = gfx::Color::fromRGB(247, 242, 98);

// Lets the like tap see only touches on the layer's own free space.
class FreeSpaceOnly : public ui::GestureRecognizerDelegate {
 public:
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer, const ui::Touch& touch) override {
    // A touch that lands on a subview has that subview as its view, so the comparison fails and
    // the like tap does not get it.
    return touch.view() == recognizer.view();
  }
};

}  // namespace dod_edar_barrage_part_detail

void YRKDodEdarBarragePart::startRoom(int32_t colorIndex) {
  pending_ = 0;
  roomLikes_ = 0;
  colorIndex_ = colorIndex;
}

// Only a positive count is taken and cleared: 3 returns 3, adds 3 to sent_ and leaves 0. A
// negative count returns 0, leaves sent_ alone and stays as it is.
int32_t YRKDodEdarBarragePart::takePending() {
  const int32_t likes = pending_ > 0 ? pending_ : 0;
  sent_ += likes;
  if (likes > 0) pending_ = 0;
  return likes;
}

int32_t YRKDodEdarBarragePart::roomLikesPushed(int32_t likes) {
  const int32_t added = likes - roomLikes_;
  // A first count must come through setRoomLikes: while roomLikes_ is below 1 a push is not even
  // stored, so a room's existing likes do not burst out as hearts. From 10, a push of 13 gives 3
  // and is kept; a push of 7 gives 0 and the 10 stays.
  if (added < 1 || roomLikes_ < 1) return 0;
  roomLikes_ = likes;
  return added;
}

uint32_t YRKDodEdarBarragePart::draw() {
  // The engine sits behind a shared pointer, so copies of the function advance one sequence
  // instead of each repeating it. An empty function given to setRandom also ends up here.
  if (!random_) random_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())] { return uint32_t((*engine)()); };
  return random_();
}

// Draws only for a negative index; 0 is a real colour and is returned as given.
int32_t YRKDodEdarBarragePart::heartColor(int32_t colorIndex) { return colorIndex >= 0 ? colorIndex : int32_t(draw() % 6); }

double YRKDodEdarBarragePart::nextHeartGap() { return double(draw() % 2 + 3) / 10; }

// With gaps of 0.3 and 0.4, three hearts go at 0, 0.3 and 0.7 s. A gap is drawn after the last
// heart too, which a fixed random source has to allow for. A count of 0 or less draws nothing and
// calls nothing.
void YRKDodEdarBarragePart::sendHearts(int32_t count, int32_t colorIndex, const std::function<void(int32_t)>& now,
                                       const std::function<void(double, int32_t)>& later) {
  double at = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t index = heartColor(colorIndex);
    if (i == 0) now(index);
    else later(at, index);
    at += nextHeartGap();
  }
}

void YRKDodEdarBarragePart::buildLikeTap(ui::View& layer, std::function<void()> tapped) {
  auto freeSpace = std::make_shared<dod_edar_barrage_part_detail::FreeSpaceOnly>();
  // The recognizer keeps its delegate through its action.
  auto like = std::make_shared<ui::TapGestureRecognizer>([freeSpace, tapped = std::move(tapped)](ui::GestureRecognizer&) {
    if (tapped) tapped();
  });
  like->setDelegate(freeSpace);
  ui::addGestureRecognizer(layer, like);
}

std::vector<gfx::Point> YRKDodEdarBarragePart::heartPath(gfx::Point start) {
  const double x0 = start.x, y0 = start.y;
  // Draws in the order sway width (15 to 24), leg height (50 to 69), pattern (0 to 2); another
  // order would change the ways a fixed source gives. Each leg climbs v, so a heart ends 200 to
  // 276 above its start.
  const double l = 15 + draw() % 10, v = 50 + draw() % 20;
  const uint32_t g = draw() % 3;
  const gfx::Point sway[3][4] = {
      {{x0 - l, y0 - v}, {x0, y0 - 2 * v}, {x0 + l, y0 - 3 * v}, {x0, y0 - 4 * v}},
      {{x0, y0 - v}, {x0 - l, y0 - 2 * v}, {x0, y0 - 3 * v}, {x0 + l, y0 - 4 * v}},
      {{x0 + l, y0 - v}, {x0, y0 - 2 * v}, {x0 - l, y0 - 3 * v}, {x0, y0 - 4 * v}},
  };
  std::vector<gfx::Point> path{start};
  path.insert(path.end(), std::begin(sway[g]), std::end(sway[g]));
  return path;
}

void YRKDodEdarBarragePart::buildBoard(const gfx::Rect& frame, const std::shared_ptr<ui::View>& layer) {
  board_ = BarrageContext::contextWithFrame(frame);
  board_->board()->setIdentifier("dodedar-barrage");
  // The board lies over the top of the chat list: touches go through it to the list and the layer.
  board_->board()->setUserInteractionEnabled(false);
  board_->appendTo(layer);
}

void YRKDodEdarBarragePart::say(const std::string& name, const std::string& text, const std::string& iconUrl) {
  if (board_) board_->insertBarrage({item(name, text, iconUrl)});
}

void YRKDodEdarBarragePart::buildShowLinks(const gfx::Rect& frame, ui::View& bar, DodEdarScrollView::SelectCarouse chosen) {
  showLinks_ = std::make_shared<DodEdarScrollView>(frame);
  showLinks_->setIdentifier("dodedar-showlinks");
  showLinks_->setTag(1);
  showLinks_->setHidden(true);
  bar.addSubview(showLinks_);
  showLinks_->setDelegate(std::move(chosen));
}

void YRKDodEdarBarragePart::showLinksFor(const std::vector<IMShowLink>& links) {
  if (!showLinks_) return;
  if (links.empty()) return hideShowLinks();
  showLinks_->setHidden(false);
  showLinks_->resetData(links);
}

void YRKDodEdarBarragePart::hideShowLinks() {
  if (!showLinks_) return;
  showLinks_->setHidden(true);
  showLinks_->removeTimer();
}

// The rise, the pop and the fade run side by side; the fade lasts as long as the rise, and its end
// removes the heart from the layer.
void YRKDodEdarBarragePart::floatHeart(ui::View& layer, gfx::Point start, int32_t colorIndex) {
  const std::vector<gfx::Point> way = heartPath(start);
  gfx::Path path;
  path.moveTo(way.front());
  for (size_t i = 1; i < way.size(); ++i) path.lineTo(way[i]);

  auto heart = std::make_shared<ui::ImageView>(gfx::Rect{start.x, start.y, kHeartSize, kHeartSize});
  heart->setIdentifier("dodedar-heart");
  // The remainder keeps any index from 0 up within the six images, so 8 shows heart2.png. It keeps
  // the sign of a negative one, so such an index has to go through heartColor first.
  heart->setImage(LiveArtwork::image(fnd::format("heart%d.png", colorIndex % 6)));
  layer.addSubview(heart);

  auto move = std::make_shared<ui::KeyframeAnimation>("position");
  move->setPath(path);
  // Paced keeps the speed even along the way, though slanted legs are longer than upright ones.
  move->setCalculationMode(ui::KeyframeAnimation::CalculationMode::Paced);
  move->setDuration(kHeartLife);
  move->setRepeatCount(1);
  // Together with staying on after completion, this holds the heart at the end of its way instead
  // of letting it jump back to its start.
  move->setFillMode(ui::FillMode::Forwards);
  move->setRemovedOnCompletion(false);
  heart->layer()->addAnimation(move, "moveTheSquare");
  auto pop = std::make_shared<ui::KeyframeAnimation>("transform");
  pop->setDuration(0.5);
  pop->setValues({gfx::AffineTransform::scale(0.1, 0.1), gfx::AffineTransform::scale(0.5, 0.5), gfx::AffineTransform::scale(1.2, 1.2),
                  gfx::AffineTransform::scale(0.9, 0.9), gfx::AffineTransform::identity()});
  heart->layer()->addAnimation(pop, "transformUp");
  // The completion holds the heart weakly and does nothing if it has already gone.
  std::weak_ptr<ui::ImageView> weakHeart = heart;
  ui::View::animate(kHeartLife, [heart] { heart->setAlpha(0); }, [weakHeart](bool) {
    if (auto h = weakHeart.lock()) h->removeFromSuperview();
  });
}

std::shared_ptr<BarragePolicy> YRKDodEdarBarragePart::item(const std::string& name, const std::string& text,
                                                           const std::string& iconUrl) {
  auto policy = std::make_shared<BarragePolicy>();
  policy->barrageType = BarragePolicy::kMix;
  policy->name = name;
  policy->text = text;
  policy->iconUrl = iconUrl;
  policy->textColor = gfx::Color::white();
  policy->nameColor = dod_edar_barrage_part_detail::kBarrageName;
  return policy;
}

}  // namespace yrk
