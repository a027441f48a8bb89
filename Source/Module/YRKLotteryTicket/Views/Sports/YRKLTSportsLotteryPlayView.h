#pragma once
// The option panels of the plays with many options, for one match: a grid of option tiles of
// the scores (122: "主胜比分", "平比分", "客胜比分", tags 200-230), the goals (123: 300-307), the
// half/full pairs (124: 400-408), or all three for the mixed play (127: "比分投注", "总进球投注",
// "半全场投注", each only while its play is on sale for the match, else "不支持该种玩法"). The
// single match's scores (114) are 25, five a row under the same three titles (tags 200-224);
// its goals and half/full panels (113, 115) are the football ones.
//
// The panel builds and binds the tiles: tile base + i shows the i-th option of the match (and
// tags it), the options in the match's record are shown on. Taps go to the delegate given at
// creation (the option page, which edits its own copy of the record); a panel that is a tile's
// delegate itself edits its match's record. Rebinding the same match does nothing. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/ScrollView.h"
#include "UIKit/View.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTSportsLotteryPlayBaseView : public ui::View, public YRKLTCathecticItemViewDelegate {
  FND_CLASS(YRKLTSportsLotteryPlayBaseView)

 public:
  // The panel of the play's panel class name (none for an unknown one), built for the match.
  static std::shared_ptr<YRKLTSportsLotteryPlayBaseView> makePanel(
      const std::string& className, const gfx::Rect& frame, const YRKLTSportsEntityPtr& entity,
      const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate);

  YRKLTSportsLotteryPlayBaseView(int64_t gameTypeId, const gfx::Rect& frame);
  int64_t gameTypeId() const { return gameTypeId_; }
  const YRKLTSportsEntityPtr& entity() const { return entity_; }
  void setEntity(const YRKLTSportsEntityPtr& entity);
  // The tile of an option tag; none when the panel has none.
  std::shared_ptr<YRKLTSportsLotteryCathecticItemView> tile(int64_t tag) const;
  // The scroll view of the scrolling panels (none for the goals and half/full panels).
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scroll_; }

  void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool selected,
                                       const YRKLTCathecticItemPtr& item) override;

 protected:
  void build(const YRKLTSportsLotteryEntity& entity, const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate);
  void layoutWithEntity(const YRKLTSportsLotteryEntity& entity);

 private:
  ui::View& section(ui::View& parent, const gfx::Rect& frame, const char* title);
  void addTile(ui::View& section, const gfx::Rect& frame, int64_t tag,
               const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate);
  void unsupported(ui::View& section);

  int64_t gameTypeId_;
  YRKLTSportsEntityPtr entity_;
  std::shared_ptr<ui::ScrollView> scroll_;
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> tiles_;
};

}  // namespace yrk

namespace yrk {

#define YRKLT_SPORTS_PLAY_VIEW(Class, Game)                                                        \
  class Class : public YRKLTSportsLotteryPlayBaseView {                                           \
    FND_CLASS(Class)                                                                              \
                                                                                                  \
   public:                                                                                        \
    Class(const gfx::Rect& frame, const YRKLTSportsLotteryEntity& entity,                         \
          const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate)                        \
        : YRKLTSportsLotteryPlayBaseView(Game, frame) {                                           \
      build(entity, delegate);                                                                    \
    }                                                                                             \
  };
YRKLT_SPORTS_PLAY_VIEW(YRKLTSportsLotteryPlayViewScore, 122)
YRKLT_SPORTS_PLAY_VIEW(YRKLTSportsLotteryPlayViewTotalGoal, 123)
YRKLT_SPORTS_PLAY_VIEW(YRKLTSportsLotteryPlayViewHalfAndWhole, 124)
YRKLT_SPORTS_PLAY_VIEW(YRKLTSportsLotteryPlayViewCombine, 127)
YRKLT_SPORTS_PLAY_VIEW(YRKLTSportsLotteryPlayViewBDScore, 114)
YRKLT_SPORTS_PLAY_VIEW(YRKLTSportsLotteryPlayViewBDTotalGoal, 113)
YRKLT_SPORTS_PLAY_VIEW(YRKLTSportsLotteryPlayViewBDHalfAndWhole, 115)
#undef YRKLT_SPORTS_PLAY_VIEW

}  // namespace yrk
