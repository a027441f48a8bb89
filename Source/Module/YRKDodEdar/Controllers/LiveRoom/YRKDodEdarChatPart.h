#pragma once
// YRKDodEdarChatPart: what a room page knows of its chat, kept apart from the page's layers.
//
// The list: the line views, oldest first, at most kMaxLines (the oldest go first); whether the
// list follows new lines or is held (the user pulled toward older ones), and the lines counted
// while held, for the pill "%d条新消息". A line that arrives while following asks the page to
// scroll to the end (unless the person has the list under the finger); while held it is counted.
// A drag that ends no lower than it began holds the list; the last line coming into view, the
// pill's tap or a relayout follows again.
//
// The frames: the list's normal frame, its frame under a compact banner and its frame above the
// pill, 7/8 of the page wide, from the tool bar's top edge (portrait) or bottom edge (landscape);
// the notice banner's places (shown, put away) from the same.
//
// The user's word: the level sent with each text, the seconds of a mute (-1: for good), counted
// down once a second, and whether the input bar's keyboard is up.
//
// The views the page builds for the chat are kept here too (the list, the pill's container, the
// banner on screen and its pending hide, the input bar), so the page reaches them in one place.
// Main thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DodEdarInputAccessoryView.h"
#include "Graphics/Geometry.h"
#include "MessageView.h"
#include "OwnerMessageView.h"
#include "UIKit/TableView.h"

namespace yrk {

class YRKDodEdarChatPart {
 public:
  static constexpr size_t kMaxLines = 200;
  static constexpr double kPillHeight = 28;
  static constexpr double kCompactBannerHeight = 58, kFullBannerHeight = 207;
  static constexpr char kCellIdentifier[] = "CellDefault";

  // What a line just added asks of the list.
  enum class Arrival { ScrollToEnd, Stay, Counted };

  // A fresh list for a page `pageWidth` wide: following, no lines, nothing counted.
  void reset(double pageWidth);
  // The three list frames, from the tool bar's top (portrait) or bottom (landscape) edge.
  void placeFrames(bool portrait, double toolTop, double toolBottom);
  // Adds a line (the oldest beyond kMaxLines go). `pulled`: the list is under the finger or
  // still moving from a flick.
  Arrival append(std::shared_ptr<MessageView> line, bool pulled);
  // The list follows again; the count starts over.
  void follow();
  // A drag of a chat list began at `offsetY` (one start for all room pages).
  static void dragBegan(double offsetY);
  // A drag ended at `offsetY`: a drag that did not move toward newer lines holds the list.
  void dragEnded(double offsetY);
  // Whether a held list that scrolled shows its last line (and so should follow again).
  bool reachedEnd(double visibleHeight, double contentHeight, double offsetY) const;

  size_t lineCount() const { return lines_.size(); }
  // The line of a row (nullptr out of range) and the row's height (0 out of range).
  std::shared_ptr<MessageView> line(int64_t row) const;
  double rowHeight(int64_t row) const;
  // A row's cell, holding only the row's line view. Cells that left the list are taken back
  // (their old line put out) rather than made anew: the list's pool of given-back cells would
  // otherwise grow with every line that arrives.
  ui::TableViewCellPtr cellFor(ui::TableView& table, int64_t row) const;
  const std::vector<std::shared_ptr<MessageView>>& lines() const { return lines_; }
  bool following() const { return following_; }
  int32_t newCount() const { return newCount_; }
  // The pill's text and its container's frame (the bottom kPillHeight of the normal frame).
  std::string pillText() const;
  gfx::Rect pillFrame() const;

  double lineWidth() const { return lineWidth_; }
  const gfx::Rect& initRect() const { return initRect_; }
  const gfx::Rect& ownerMsgRect() const { return ownerMsgRect_; }
  const gfx::Rect& newMsgAlertRect() const { return newMsgAlertRect_; }
  // The banner's place while it shows (its top at `toolTop` less the list's height and 25) and
  // where it fades to (15 above the list's top); `compact` for a barrage text.
  gfx::Rect bannerShownFrame(bool compact, double toolTop) const;
  gfx::Rect bannerHiddenFrame(bool compact) const;

  // Whether a chat line shows its sender's level badge (a level above 0).
  static bool showsLevel(const std::string& level);
  // The shut-up line's text for the seconds left (-1: for good).
  static std::string shutupText(int32_t seconds);
  // A user muted for `seconds` (above 0, or -1 for good) sends nothing.
  bool muted() const { return shutupSeconds_ > 0 || shutupSeconds_ == -1; }
  int32_t shutupSeconds() const { return shutupSeconds_; }
  void setShutupSeconds(int32_t seconds) { shutupSeconds_ = seconds; }
  // One second of a timed mute has passed.
  void tickShutup();
  const std::string& level() const { return level_; }
  void setLevel(std::string level) { level_ = std::move(level); }
  bool keyboardShown() const { return keyboardShown_; }
  void setKeyboardShown(bool shown) { keyboardShown_ = shown; }

  // The page's chat views.
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  void setTable(std::shared_ptr<ui::TableView> table) { table_ = std::move(table); }
  // The pill's container: opened on `layer` at pillFrame (the list moving above it) when there is
  // none; refilled with the pill of the current count, whose tap runs `tapped`; closed.
  const std::shared_ptr<ui::View>& pill() const { return pill_; }
  void openPill(ui::View& layer);
  void refillPill(std::function<void()> tapped);
  void closePill();
  const std::shared_ptr<OwnerMessageView>& banner() const { return banner_; }
  void setBanner(std::shared_ptr<OwnerMessageView> banner) { banner_ = std::move(banner); }
  // The banner's pending hide: a new token for each banner; a hide whose token is no longer the
  // part's does nothing.
  std::shared_ptr<bool> armBannerHide();
  bool takeBannerHide(const std::shared_ptr<bool>& token);
  void cancelBannerHide() { bannerHide_.reset(); }
  // The banner's moves, each kBannerFade long. It comes: `banner` (made half its height above
  // `restY`) becomes the part's banner on `layer` and fades in down to `restY`, touches reaching
  // it meanwhile; a compact one moves the list under it; `settled` runs once it stands. It goes:
  // the banner fades out to its hidden place (a compact one gives the list its normal frame
  // back), then leaves its layer and `gone` runs with it. It goes at once (a close): its pending
  // hide is cancelled, a compact one gives the list its normal frame back (true), and it leaves.
  static constexpr double kBannerFade = 1;
  void bringBanner(const std::shared_ptr<OwnerMessageView>& banner, ui::View& layer, double restY, bool compact,
                   std::function<void()> settled);
  void takeBannerAway(bool compact, std::function<void(const std::shared_ptr<OwnerMessageView>&)> gone);
  bool dropBanner();
  const std::shared_ptr<DodEdarInputAccessoryView>& input() const { return input_; }
  void setInput(std::shared_ptr<DodEdarInputAccessoryView> input) { input_ = std::move(input); }

 private:
  std::vector<std::shared_ptr<MessageView>> lines_;
  bool following_ = true, keyboardShown_ = false;
  int32_t newCount_ = 0, shutupSeconds_ = 0;
  double lineWidth_ = 0, bannerWidth_ = 0;
  gfx::Rect initRect_, ownerMsgRect_, newMsgAlertRect_;
  std::string level_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::View> pill_;
  std::shared_ptr<OwnerMessageView> banner_;
  std::shared_ptr<bool> bannerHide_;
  std::shared_ptr<DodEdarInputAccessoryView> input_;
};

}  // namespace yrk
