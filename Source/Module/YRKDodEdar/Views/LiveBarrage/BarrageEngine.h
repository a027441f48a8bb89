#pragma once
// The barrage engine: short comments fly from right to left across a band of lanes over the
// live video.
//
// A BarrageContext owns a transparent board (BarrageBoard), cut into lanes 33 high (the board's
// height / 33, rounded down; a board lower than 33 has none). insertBarrage flies each item in
// order: a focus item always gets a new view, which leaves the board after its flight; any
// other item takes a parked view of its kind from the pool (text, image, mixed) when there is
// one, and goes back to that pool after its flight, so a busy room makes only as many views as
// fly at once.
//
// Lane choice, for the item X about to fly over lanes W wide, lanes in order from the top: an
// empty lane is taken; a lane whose newest item L flies is taken when L reaches the board's left
// edge before X does (getMaxX(L) / ((W + width L) / 6) < W / ((W + width X) / 6)) and L has left
// the right edge by more than 5 (getMaxX(L) + 5 < W). With no lane taken, one is drawn at
// random. An item taller than a lane holds ceil(height / 33) further lanes below the one chosen.
//
// Every flight lasts 6 s at constant speed from x = W to minus the item's width, so wider items
// move faster. States: idle (1), stopped (2), running (3), suspended (4); an insert while
// stopped does nothing, while suspended the new item waits paused; a re-frame stops, lays out
// new lanes and restarts (idle). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "UIKit/View.h"

namespace yrk {

class BarrageBaseView;

// One item to fly.
class BarragePolicy : public fnd::Object {
  FND_CLASS(BarragePolicy)

 public:
  enum Kind : int64_t { kText = 0, kImage = 1, kMix = 2 };

  int64_t barrageType = kText;
  std::string text;
  std::optional<gfx::Color> textColor;  // none: white
  std::optional<gfx::Image> image;
  std::string name;
  std::optional<gfx::Color> nameColor;  // none: white
  std::string iconUrl;
  double showTime = 0;   // carried, not read
  double duartion = 0;   // carried, not read (every flight lasts 6 s)
  bool focus = false;    // drawn with a border; thrown away after its flight

};
using BarragePolicyPtr = std::shared_ptr<BarragePolicy>;

// The lanes an item holds: `start` its top lane, `length` the further lanes below it.
struct ChannelPositionstruct {
  int64_t start = 0;
  int64_t length = 0;
  double width = 0;
  double height = 0;
  bool operator==(const ChannelPositionstruct&) const = default;
  // The position of a parked item.
  static constexpr ChannelPositionstruct empty() { return {-1, 0, 0, 0}; }
};

// The parent view of every item view.
class BarrageBoard : public ui::View {
  FND_CLASS(BarrageBoard)

 public:
  using ui::View::View;
  // Adds `view` only when it is a barrage item without a parent.
  void addSubBarrage(const std::shared_ptr<ui::View>& view);
};

class BarrageAnimation {
 public:
  static constexpr double kDuration = 6;
  // `animations` as a 6 s linear view animation; `completion` when it ends or is cancelled.
  static void barrageRoll(const std::function<void()>& animations, std::function<void(bool)> completion);
};

// Measuring and the items' fonts and colours (made once).
class BarrageUtil {
 public:
  static constexpr double kUnlimited = 3.4028234663852886e38;
  static gfx::Size getSizeWithString(const std::string& text, const gfx::Font& font, gfx::Size box);
  // The image's size, scaled down to 99 high when it is higher.
  static gfx::Size getSizeWithImage(const gfx::Image& image);
  static gfx::Size getSizeWithImageStr(const gfx::Image& image, const std::string& text, const gfx::Font& font);
  static const gfx::Font& getCommonTextFont();     // system 25
  static const gfx::Font& getMixNameTextFont();    // system 12
  static const gfx::Font& getMixContentextFont();  // "Helvetica-Bold" 15
  static gfx::Color getCommonTextColor();          // white
  static gfx::Color getCommonStrokeColor();        // black
};

class BarrageContext : public fnd::Object {
  FND_CLASS(BarrageContext)

 public:
  enum State : uint32_t { kIdle = 1, kStopped = 2, kRunning = 3, kSuspended = 4 };
  static constexpr double kLaneHeight = 33;
  static constexpr double kMinGap = 5;

  static std::shared_ptr<BarrageContext> contextWithFrame(const gfx::Rect& rect);
  explicit BarrageContext(const gfx::Rect& rect);
  ~BarrageContext() override;

  void appendTo(const std::shared_ptr<ui::View>& view);
  void insertBarrage(const std::vector<BarragePolicyPtr>& policies);
  void resetBoardFrame(const gfx::Rect& rect);
  void suppendBarrage();
  void resumeBarrage();
  void stopBarrage();
  void restartBarrage();

  State state() const { return state_; }
  const std::shared_ptr<BarrageBoard>& board() const { return board_; }
  const gfx::Rect& displayRect() const { return displayRect_; }
  size_t channelCount() const { return channels_.size(); }
  const std::vector<ChannelPositionstruct>& channels() const { return channels_; }
  // Items in each lane, oldest first.
  const std::vector<std::vector<std::shared_ptr<BarrageBaseView>>>& foregroundChannelArray() const { return lanes_; }
  size_t poolSize(int64_t kind) const;
  // Item views this context has made.
  size_t viewsMade() const { return made_; }
  // The random source of the lane draw (tests fix it).
  void setRandom(std::function<uint32_t()> random) { random_ = std::move(random); }

 private:
  void channel_init();
  std::shared_ptr<BarrageBaseView> barrage_create(const BarragePolicyPtr& policy);
  std::shared_ptr<BarrageBaseView> comeForeground(const BarragePolicyPtr& policy);
  void goBackground(const std::shared_ptr<BarrageBaseView>& item);
  void channel_choose(BarrageBaseView& item);
  void channelIn(const std::shared_ptr<BarrageBaseView>& item);
  void channelOut(const std::shared_ptr<BarrageBaseView>& item);
  std::vector<std::shared_ptr<BarrageBaseView>>* pool(int64_t kind);

  gfx::Rect displayRect_;
  std::shared_ptr<BarrageBoard> board_;
  std::vector<ChannelPositionstruct> channels_;
  std::vector<std::vector<std::shared_ptr<BarrageBaseView>>> lanes_;
  std::vector<std::shared_ptr<BarrageBaseView>> backgroundSet_text_, backgroundSet_image_, backgroundSet_mix_;
  State state_ = kIdle;
  size_t made_ = 0;
  std::function<uint32_t()> random_;
};

}  // namespace yrk
