#pragma once
// NewsViewServices: what the news views open and count, supplied by the pages that know the
// pages (the news pages install theirs; tests install recorders). Empty entries do nothing.
//
//   openUrl       an address in the in-app browser (or the page jump it names)
//   openArticle   the article page of a news item: id, summary, JSON address, origin name,
//                 share setting
//   openTopic     the topic page: address, id, share text
//   openStock     a security on the stock page's minute chart: name, code, stock type
//   countOperation  one use of a feature (operation id, code)
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace yrk {

struct NewsViewServices {
  std::function<void(const std::string& url)> openUrl;
  std::function<void(const std::string& newsId, const std::string& summary, const std::string& url,
                     const std::string& name, const std::string& advTypeShare)>
      openArticle;
  std::function<void(const std::string& url, const std::string& newsId, const std::string& shareContent)> openTopic;
  std::function<void(const std::string& name, const std::string& code, int32_t stockType)> openStock;
  std::function<void(int64_t operationId, const std::string& code)> countOperation;

  static NewsViewServices& shared();
  static void setShared(NewsViewServices services) { shared() = std::move(services); }
};

}  // namespace yrk
