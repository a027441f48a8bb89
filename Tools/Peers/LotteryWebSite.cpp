#include "LotteryWebSite.h"

#include <optional>
#include <string_view>

#include "Graphics/Context.h"

namespace quillon::peers {

namespace LotteryWebSite_detail {

HttpResponse html(const std::string& title, const std::string& body) {
  HttpResponse r;
  r.headers.push_back({"Content-Type", "text/html; charset=utf-8"});
  const std::string page = "<html><head><meta charset=\"utf-8\"><title>" + title +
                           "</title></head><body style=\"margin:12px;font-size:15px;color:#333\">" + body +
                           "</body></html>";
  r.body.assign(page.begin(), page.end());
  return r;
}

fnd::Bytes sharePicture() {
  gfx::Context ctx({120, 120}, 1);
  ctx.setFillColor(gfx::Color::fromRGB(228, 57, 60));
  ctx.fillRect({0, 0, 120, 120});
  ctx.setFillColor(gfx::Color::fromRGB(255, 214, 90));
  ctx.fillEllipseInRect({30, 30, 60, 60});
  return ctx.makeImage().pngData();
}

// A star team's icon (/star/<id>.png): a round badge in a colour of the team's own.
fnd::Bytes teamIcon(uint32_t id) {
  static const gfx::Color colours[] = {gfx::Color::fromRGB(226, 8, 7), gfx::Color::fromRGB(59, 82, 162),
                                       gfx::Color::fromRGB(40, 150, 90), gfx::Color::fromRGB(230, 140, 30)};
  gfx::Context ctx({80, 80}, 1);
  ctx.setFillColor(colours[id % 4]);
  ctx.fillEllipseInRect({0, 0, 80, 80});
  ctx.setFillColor(gfx::Color::white());
  ctx.fillEllipseInRect({24, 24, 32, 32});
  return ctx.makeImage().pngData();
}

// The id of a "/star/<digits>.png" path; none for any other.
std::optional<uint32_t> starTeamOf(const std::string& path) {
  constexpr std::string_view head = "/star/", tail = ".png";
  if (path.size() <= head.size() + tail.size() || path.rfind(head, 0) != 0 || !path.ends_with(tail)) return std::nullopt;
  const std::string digits = path.substr(head.size(), path.size() - head.size() - tail.size());
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return static_cast<uint32_t>(std::stoul(digits));
}

std::string pathOf(const std::string& target) { return target.substr(0, target.find('?')); }

}  // namespace LotteryWebSite_detail

namespace LWS = LotteryWebSite_detail;

bool LotteryWebSite::start(uint16_t port) { return server_.start(port); }

HttpResponse LotteryWebSite::answer(const HttpRequest& request) const {
  const std::string path = LWS::pathOf(request.target);
  const std::string base = baseUrl();
  if (path == "/" || path == "/hall/index.html") {
    auto link = [](const std::string& href, const std::string& text) {
      return "<p><a href=\"" + href + "\">" + text + "</a></p>";
    };
    return LWS::html("彩票活动",
                     "<h3 style=\"color:#e4393c\">双色球 第2026150期</h3><p>奖池累计 8.62 亿元，每周二、四、日开奖。</p>" +
                         link("/app/50", "立即投注双色球") + link("/app/54", "快3 十分钟一期") +
                         link("/app/87", "查看开奖公告") + link("/app/88", "我的彩票") +
                         link("/app/79", "分享激活码给好友") + link("/app/ab", "购彩须知") +
                         link("/81?" + base + "/activity/code", "激活码活动") +
                         link("/x33?" + base + "/promo", "合作伙伴活动（外部网页）") +
                         link("/pay/ltRechargeResult?ok=1", "充值结果") +
                         "<p style=\"color:#999;font-size:12px\">理性购彩，量力而行</p>");
  }
  if (path == "/util/1121tz/index.php")
    return LWS::html("购彩须知", "<h3>购彩须知</h3><p>彩票不向未满18周岁的未成年人出售，奖金不向未成年人兑付。</p>"
                                 "<p>请理性购彩，量力而行。</p>");
  if (path == "/activity/code") return LWS::html("激活码活动", "<h3>激活码活动</h3><p>好友领取激活码即可免费试玩。</p>");
  if (path == "/promo") return LWS::html("合作伙伴活动", "<h3>合作伙伴活动</h3>");
  if (path == "/pay/ltRechargeResult") return LWS::html("充值结果", "<h3>充值已提交</h3><p>到账以账户余额为准。</p>");
  if (path == "/share/code.png") {
    HttpResponse r;
    r.headers.push_back({"Content-Type", "image/png"});
    r.body = LWS::sharePicture();
    return r;
  }
  if (const auto team = LWS::starTeamOf(path)) {
    HttpResponse r;
    r.headers.push_back({"Content-Type", "image/png"});
    r.body = LWS::teamIcon(*team);
    return r;
  }
  HttpResponse missing = LWS::html("404", "<p>页面不存在</p>");
  missing.status = 404;
  missing.reason = "Not Found";
  return missing;
}

}  // namespace quillon::peers
