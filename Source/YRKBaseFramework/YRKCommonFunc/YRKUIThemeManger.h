#pragma once
// YRKUIThemeManger: owns the current colour theme, keeps the user's choice, loads the theme
// files and re-colours every bound view after a switch.
//
// Themes, by index:
//   0 "ThemeDarkBlack"  (YRKUIThemeDarkBlack,  "黑色主题")
//   1 "ThemeLightPlain" (YRKUIThemeLightPlain, "白色主题")
// The theme file is the bundle resource "<theme key>.strings", a property-list dictionary of
// "c<ID>" keys to colour texts (see YRKThemeStyleBase.h). A file is read once per manager; one
// that cannot be read leaves the style without configuration (every colour lookup gives none)
// and is tried again at the next switch to that theme.
//
// The choice is kept in the user defaults under "kUserThemeIdx" (absent: 1, the light theme) and
// written out at once on a switch. A switch (changeThemeWithIndex) to an index out of range or
// to the current one does nothing; otherwise it makes a new style of the class "YRKUI<key>"
// (kept as it was when the class is unknown), posts "ThemeChangeNotification" (object: the new
// style, user info {"changeTo": key}) and then runs every colour binding.
//
// Colour bindings: an object registers callbacks (bind) that set its colours; notifyColorChange
// runs them, object after object in the order the objects were first bound, each object's
// callbacks in their order. One record per object: binding a bound object again goes to
// change, which replaces the object's callbacks, or adds to them while the object's
// `themeColoring` flag is on (ThemeAddition.h). Records never keep their object alive; a record
// leaves the list when its object is destroyed, and an object destroyed before its turn in a
// running notification is skipped. Callbacks run with no lock held, so they may bind, unbind or
// destroy views. The list is guarded by one lock, each record's callbacks by one of its own;
// binding may come from any thread, the callbacks change views and so belong on the main thread.
//
// The shared manager (sharedYRKUIThemeManger) reads the standard user defaults and the main
// bundle, posts on the default notification centre and answers the market helpers' colour
// lookups (YRKMarketThemeColor). Tests make their own managers over their own stores.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Image.h"

namespace fnd {
class Bundle;
class ClassRegistry;
class NotificationCenter;
class UserDefaults;
}  // namespace fnd

namespace yrk {

class YRKThemeStyleBase;

inline constexpr const char kThemeChangeNotification[] = "ThemeChangeNotification";
inline constexpr const char kUserThemeIdxKey[] = "kUserThemeIdx";

// One bound object and its colour callbacks.
class ThemePassthrough : public fnd::Object {
  FND_CLASS(ThemePassthrough)

 public:
  using ColorChange = std::function<void()>;

  // A record of `orgin` (not kept alive) holding `colorChange`; marks the object as bound.
  ThemePassthrough(const std::shared_ptr<fnd::Object>& orgin, ColorChange colorChange);
  static std::shared_ptr<ThemePassthrough> initWithOrgin(const std::shared_ptr<fnd::Object>& orgin,
                                                         ColorChange colorChange);

  std::shared_ptr<fnd::Object> orgin() const { return orgin_.lock(); }
  const fnd::Object* orginAddress() const { return orginAddress_; }
  // Adds a callback; unless the object's `themeColoring` flag is on, the earlier callbacks go
  // first. Answers the callbacks that were dropped, for the caller to release outside its locks
  // (releasing one may destroy another bound object).
  [[nodiscard]] std::vector<ColorChange> searial(ColorChange colorChange);
  // Runs the callbacks in order (nothing once the object is gone).
  void execute();
  size_t callbackCount() const;
  std::string description() const override;

 private:
  std::weak_ptr<fnd::Object> orgin_;
  const fnd::Object* orginAddress_;
  mutable std::mutex mutex_;
  std::vector<ColorChange> colorChanges_;
};

class YRKUIThemeManger {
 public:
  // Where a manager keeps and finds things. Null members take the program's shared ones.
  struct Stores {
    fnd::UserDefaults* userDefaults = nullptr;
    const fnd::Bundle* bundle = nullptr;
    fnd::ClassRegistry* registry = nullptr;
    fnd::NotificationCenter* notificationCenter = nullptr;
  };

  YRKUIThemeManger();
  explicit YRKUIThemeManger(Stores stores);
  ~YRKUIThemeManger();
  YRKUIThemeManger(const YRKUIThemeManger&) = delete;
  YRKUIThemeManger& operator=(const YRKUIThemeManger&) = delete;

  static YRKUIThemeManger& sharedYRKUIThemeManger();
  static YRKUIThemeManger& sharedInstance() { return sharedYRKUIThemeManger(); }

  void changeThemeWithIndex(uint64_t index);

  std::shared_ptr<YRKThemeStyleBase> themeStyle() const;
  uint64_t themeIndex() const;
  const std::vector<std::string>& themeKeys() const { return themeKeys_; }
  const std::vector<std::string>& themeNames() const { return themeNames_; }
  // The configurations read so far, by theme key.
  fnd::Value themeMapping() const;

  // ---- colour bindings ----
  void bind(const std::shared_ptr<fnd::Object>& object, ThemePassthrough::ColorChange colorChange);
  void change(const std::shared_ptr<fnd::Object>& object, ThemePassthrough::ColorChange colorChange);
  void notifyColorChange();
  // Records in the list now.
  size_t bindingCount() const;

 private:
  void updateThemeWithIdx(uint64_t index, bool needNotify);
  fnd::Value getCfgWithThemeKey(const std::string& key);
  void removeBindingOf(const fnd::Object* object);

  fnd::UserDefaults& defaults_;
  const fnd::Bundle& bundle_;
  fnd::ClassRegistry& registry_;
  fnd::NotificationCenter& center_;
  const std::vector<std::string> themeKeys_;
  const std::vector<std::string> themeNames_;

  mutable std::mutex mutex_;  // the style, the index and the loaded configurations
  std::shared_ptr<YRKThemeStyleBase> themeStyle_;
  uint64_t themeIndex_ = 1;
  fnd::Value themeMapping_;

  // Shared with the destruction callbacks of bound objects, which may outlive the manager.
  struct BindingList;
  std::shared_ptr<BindingList> bindings_;
};

// Helper set on images.
namespace ThemeManager {
// "<icon prefix>_<name>" of the current theme ("lp_back" for "back" in the light theme).
std::string themeImageName(const std::string& name);
// The image of that name (gfx::Image::named); null when there is none.
gfx::Image theme_imageNamed(const std::string& name);
}  // namespace ThemeManager

}  // namespace yrk
