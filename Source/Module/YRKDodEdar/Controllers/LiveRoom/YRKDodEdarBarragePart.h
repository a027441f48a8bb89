#pragma once
// YRKDodEdarBarragePart: what a room page knows of its barrage board and its likes, kept apart
// from the page.
//
// The likes: the user's taps gathered since the love timer's last Up (each Up takes them all
// and counts them as sent), the room's like count as its information told it (a push with more
// floats one heart per new like, but only once the room has told a count above 0), and the
// colour of the user's own hearts, drawn once per room.
//
// The hearts: the random source of their colours, their sway and the gaps between them (tests
// fix it; by default one seeded engine per page, made on first use). A heart rises from its
// start in four legs of one of three sway patterns.
//
// The board's items are mixed items (avatar, name, text), white text under a yellow name. The
// part builds the board (touches go through it) and the tool bar's show-link slot (hidden until
// links come, hidden again with none), and floats the hearts over the layer it is given: each
// rises along its way in kHeartLife with a pop at its start, fading out, then goes. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BarrageEngine.h"
#include "DodEdarScrollView.h"
#include "Graphics/Geometry.h"

namespace yrk {

class YRKDodEdarBarragePart {
 public:
  static constexpr double kBoardAboveToolBar = 267;
  static constexpr double kBoardHeight = 150;
  static constexpr double kHeartSize = 35;
  static constexpr double kHeartLife = 3;

  // A room's likes start: nothing gathered, no room count, the user's colour (0 to 5).
  void startRoom(int32_t colorIndex);
  // One like of the user's own.
  void tap() { ++pending_; }
  int32_t pending() const { return pending_; }
  void setPending(int32_t likes) { pending_ = likes; }
  // The likes gathered for an Up (0: none); they count as sent.
  int32_t takePending();
  int64_t sent() const { return sent_; }
  int32_t colorIndex() const { return colorIndex_; }
  int32_t roomLikes() const { return roomLikes_; }
  void setRoomLikes(int32_t likes) { roomLikes_ = likes; }
  // A push tells the room's likes: the hearts to float for the new ones (0: none).
  int32_t roomLikesPushed(int32_t likes);

  void setRandom(std::function<uint32_t()> random) { random_ = std::move(random); }
  // A heart's colour: `colorIndex`, or drawn when it is negative.
  int32_t heartColor(int32_t colorIndex);
  // The gap to the next heart: 0.3 or 0.4 s.
  double nextHeartGap();
  // A heart's way up from `start`: the start, then four legs.
  std::vector<gfx::Point> heartPath(gfx::Point start);
  // `count` hearts of `colorIndex` (negative: each one's drawn), nextHeartGap apart: the first
  // goes `now`, each other `later` by the seconds since the first.
  void sendHearts(int32_t count, int32_t colorIndex, const std::function<void(int32_t colorIndex)>& now,
                  const std::function<void(double at, int32_t colorIndex)>& later);
  // The like tap: a tap on `layer`'s own free space runs `tapped`; a touch on a view of the layer
  // (a member of the strip, the legend, the badge, a button) stays that view's.
  static void buildLikeTap(ui::View& layer, std::function<void()> tapped);

  // One board item: a mixed item, white text, the name in yellow, not a focus item.
  static std::shared_ptr<BarragePolicy> item(const std::string& name, const std::string& text, const std::string& iconUrl);

  // The board at `frame` on `layer`; an item flies on it (nothing before it is built).
  void buildBoard(const gfx::Rect& frame, const std::shared_ptr<ui::View>& layer);
  void say(const std::string& name, const std::string& text, const std::string& iconUrl);
  const std::shared_ptr<BarrageContext>& board() const { return board_; }

  // The show-link slot (tag 1) at `frame` in `bar`; a tap on a link calls `chosen`.
  void buildShowLinks(const gfx::Rect& frame, ui::View& bar, DodEdarScrollView::SelectCarouse chosen);
  // Shows and refills the slot, or hides it (its timer stopped) with no links.
  void showLinksFor(const std::vector<IMShowLink>& links);
  void hideShowLinks();
  const std::shared_ptr<DodEdarScrollView>& showLinks() const { return showLinks_; }

  // A heart of colour `colorIndex` (0 to 5) rising from `start` over `layer`.
  void floatHeart(ui::View& layer, gfx::Point start, int32_t colorIndex);

 private:
  uint32_t draw();

  int32_t pending_ = 0, roomLikes_ = 0, colorIndex_ = 0;
  int64_t sent_ = 0;
  std::function<uint32_t()> random_;
  std::shared_ptr<BarrageContext> board_;
  std::shared_ptr<DodEdarScrollView> showLinks_;
};

}  // namespace yrk
