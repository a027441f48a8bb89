#pragma once
// Test support of the advertisement feature: a fresh advertisement factory (its own archive and
// pool folders, no market observation, loopback pictures only) in the shared one's place, slots
// put straight into it, and banner pictures drawn for them. Included by tests only.
//
//   test::ScopedAdvertisements ads;
//   ads.putSlot(ads.textSlot(135, {"直播"}));
//   ads.putSlot(ads.pictureSlot(116, 2), {ads.banner(0), ads.banner(1)});

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ADDataItem2988.h"
#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "AdvertisementLogger.h"
#include "AdvertisementView.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "Graphics/Context.h"
#include "Graphics/Image.h"
#include "Graphics/TextLayout.h"
#include "WMDAdvertiseInfo2988.h"

namespace yrk::test {

class ScopedAdvertisements {
 public:
  explicit ScopedAdvertisements(std::string deviceName = "iPhone7,2", std::vector<std::string> hosts = {"127.0.0.1"})
      : folder_(fnd::fs::joinPath(fnd::Sandbox::tmp(), "adverts-" + fnd::uuidString())) {
    AdvertisementFactory::Options options;
    options.archiveFolder = fnd::fs::joinPath(folder_, "KeyedArchiver");
    options.poolFolder = fnd::fs::joinPath(folder_, "adverPool");
    options.downloader = std::make_shared<AdvertisementDownloader>(std::move(hosts), 5);
    options.deviceName = [deviceName] { return deviceName; };
    options.loggedInUser = [this]() -> std::optional<AdvertisementFactory::UserCard> { return user; };
    options.observeMarket = false;
    factory = AdvertisementFactory::create(options);
    AdvertisementFactory::setShared(factory);
  }
  // Undoes only what is still its own: a scope that ends after a later one began (its holder
  // outlived a test) leaves the later one's factory and services in place.
  ~ScopedAdvertisements() {
    auto current = AdvertisementFactory::setShared(nullptr);
    if (current != factory) {
      AdvertisementFactory::setShared(std::move(current));
      return;
    }
    AdvertisementView::setServices({});
  }
  ScopedAdvertisements(const ScopedAdvertisements&) = delete;
  ScopedAdvertisements& operator=(const ScopedAdvertisements&) = delete;

  // A new factory on the same folders (a restart of the application).
  std::shared_ptr<AdvertisementFactory> restart() {
    AdvertisementFactory::Options options;
    options.archiveFolder = factory->archiveFolder();
    options.poolFolder = factory->poolFolder();
    options.downloader = std::make_shared<AdvertisementDownloader>(std::vector<std::string>{"127.0.0.1"}, 5);
    options.observeMarket = false;
    factory = AdvertisementFactory::create(options);
    AdvertisementFactory::setShared(factory);
    return factory;
  }

  // ---- slots ----
  static std::shared_ptr<ADDataSubItem2988> advertisement(const std::string& text, const std::string& link = "",
                                                          const std::string& countid = "",
                                                          std::vector<std::string> images = {}) {
    auto adv = std::make_shared<ADDataSubItem2988>();
    adv->setText(text);
    adv->setCallurl(link);
    adv->setCountid(countid);
    fnd::Value img = fnd::Value::array();
    for (const auto& url : images) img.append(url);
    adv->setImg(img);
    return adv;
  }
  static std::shared_ptr<ADDataItem2988> slot(int64_t code, const std::string& viewtype,
                                              std::vector<std::shared_ptr<fnd::Object>> entries,
                                              const std::string& closetype = "0", const std::string& playstyle = "2") {
    auto s = std::make_shared<ADDataItem2988>();
    s->setPcode(std::to_string(code));
    s->setViewtype(viewtype);
    s->setClosetype(closetype);
    s->setPlaystyle(playstyle);
    s->setIntervals("3");
    s->setVs("1");
    fnd::Value list = fnd::Value::array();
    for (auto& e : entries) list.append(fnd::Value(e));
    s->setDataList(list);
    return s;
  }
  static std::shared_ptr<ADDataItem2988> textSlot(int64_t code, std::initializer_list<std::string> texts,
                                                  const std::string& closetype = "0") {
    std::vector<std::shared_ptr<fnd::Object>> advs;
    for (const auto& t : texts) advs.push_back(advertisement(t));
    return slot(code, "2", advs, closetype);
  }
  static std::shared_ptr<ADDataItem2988> pictureSlot(int64_t code, size_t count, const std::string& closetype = "0") {
    std::vector<std::shared_ptr<fnd::Object>> advs;
    for (size_t i = 0; i < count; ++i)
      advs.push_back(advertisement("", "", "", {"http://127.0.0.1/ad/" + std::to_string(code) + "_" + std::to_string(i) + ".png"}));
    return slot(code, "1", advs, closetype);
  }

  // Puts the slot into the factory (replacing one of the same code) and archives the list; for
  // a picture slot the pictures are stored as downloaded.
  void putSlot(const std::shared_ptr<ADDataItem2988>& s, const std::vector<fnd::Bytes>& pictures = {}) {
    auto data = factory->advertisementData();
    fnd::Value list = data->dataList();
    bool replaced = false;
    for (size_t i = 0; i < list.count(); ++i) {
      if (auto old = list.at(i).objectAs<ADDataItem2988>(); old && old->pcode() == s->pcode()) {
        list.replace(i, s);
        replaced = true;
      }
    }
    if (!replaced) list.append(s);
    data->setDataList(list);
    factory->archiveObject(AdvertisementFactory::kSlotsKey, *data);
    const int64_t code = std::stoll(s->pcode());
    if (!pictures.empty()) {
      fnd::Value stored = fnd::Value::array();
      for (const auto& p : pictures) stored.append(fnd::Value::data(p));
      factory->archiveValue("YRKAdvertise2988PicData_pcode" + std::to_string(code), stored);
      AdvertisementLogger::logger(code, factory->archiveFolder())->upDateDownLoadState(AdvertisementLogger::kDone);
    }
  }

  // ---- pictures ----
  // A banner of `size` points: a diagonal gradient of the hue, rings and a caption; always well
  // above the 1024 bytes a picture needs.
  static fnd::Bytes banner(int hue, gfx::Size size = {375, 120}, const std::string& caption = "") {
    static const gfx::Color colours[][2] = {{gfx::Color::fromRGB(255, 94, 58), gfx::Color::fromRGB(255, 182, 50)},
                                            {gfx::Color::fromRGB(36, 120, 240), gfx::Color::fromRGB(64, 214, 230)},
                                            {gfx::Color::fromRGB(120, 70, 220), gfx::Color::fromRGB(236, 90, 180)},
                                            {gfx::Color::fromRGB(20, 160, 110), gfx::Color::fromRGB(160, 220, 80)}};
    const auto& c = colours[size_t(hue) % 4];
    gfx::Context ctx(size, 2, true);
    gfx::Gradient gradient;
    gradient.stops = {{0, c[0]}, {1, c[1]}};
    ctx.drawLinearGradient(gradient, {0, 0}, {size.width, size.height});
    ctx.setFillColor(gfx::Color::white().withAlpha(0.18));
    for (int i = 0; i < 6; ++i) {
      const double r = size.height * (0.25 + 0.12 * i);
      ctx.fillEllipseInRect({size.width * (0.55 + 0.07 * i) - r / 2, size.height * (0.2 + 0.1 * (i % 3)) - r / 2, r, r});
    }
    const std::string text = caption.empty() ? std::string("广告 ") + std::to_string(hue + 1) : caption;
    gfx::drawText(ctx, text, gfx::Point{18, size.height / 2 - 14}, gfx::Font::boldSystemFont(24), gfx::Color::white());
    const auto png = ctx.makeImage().pngData();
    return fnd::Bytes(png.begin(), png.end());
  }

  std::optional<AdvertisementFactory::UserCard> user;
  std::shared_ptr<AdvertisementFactory> factory;

 private:
  std::string folder_;
};

}  // namespace yrk::test
