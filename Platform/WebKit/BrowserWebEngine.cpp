#include "WebKit/BrowserWebEngine.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "UIKit/URLCache.h"

namespace ui {

namespace browser_web_engine_detail {

std::string schemeOf(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  std::string s = url.substr(0, colon);
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return "";
  }
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "https://host:port" of an absolute address ("" when it has none).
std::string originOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  const size_t end = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, end);
}

std::string withoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// Runs in the top frame only, in a script world of the engine's own (the page's scripts cannot
// reach its message handler nor change what it reads), from the start of every document:
//  - an address of the application's schemes asked for with the cancelable DOM event
//    kWebAppAddressEvent on this document, the address its detail: taken (the event cancelled)
//    and sent with this document's address;
//  - a link or a form of this document that navigates this frame: sent before the navigation is
//    decided, so that the engine knows it as the top frame's.
constexpr char kTopFrameWorld[] = "quillon-engine";
constexpr char kTopFrameHandler[] = "topFrame";
std::string topFrameScript() {
  return std::string(R"JS((function () {
  var post = function (kind, url) {
    window.webkit.messageHandlers.topFrame.postMessage({kind: kind, url: String(url), page: location.href});
  };
  var navigatesThisFrame = function (target) {
    if (!target) {
      var base = document.querySelector("base[target]");
      target = base ? base.getAttribute("target") : "";
    }
    target = (target || "").toLowerCase();
    return target === "" || target === "_self" || target === "_top" || target === "_parent";
  };
  document.addEventListener(")JS") +
         kWebAppAddressEvent + R"JS(", function (e) {
    if (typeof e.detail !== "string") return;
    e.preventDefault();
    post("app", e.detail);
  }, true);
  window.addEventListener("click", function (e) {
    if (e.defaultPrevented || !e.target || !e.target.closest) return;
    var link = e.target.closest("a[href], area[href]");
    if (link && navigatesThisFrame(link.getAttribute("target"))) post("link", link.href);
  });
  window.addEventListener("submit", function (e) {
    var form = e.target, by = e.submitter;
    if (e.defaultPrevented || !form || !form.action) return;
    var action = by && by.hasAttribute("formaction") ? by.formAction : form.action;
    var target = by && by.hasAttribute("formtarget") ? by.getAttribute("formtarget") : form.getAttribute("target");
    if (navigatesThisFrame(target)) post("form", action);
  });
})();)JS";
}

WebNavigationType typeOf(WebKitNavigationType t) {
  switch (t) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return WebNavigationType::LinkClicked;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return WebNavigationType::FormSubmitted;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return WebNavigationType::BackForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return WebNavigationType::Reload;
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return WebNavigationType::FormResubmitted;
    default: return WebNavigationType::Other;
  }
}

bool gtkStarted() {
  static const bool started = [] {
    // Pages are drawn offscreen; the GPU path of the engine cannot be read back there.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
    return gtk_init_check(nullptr, nullptr) != FALSE;
  }();
  return started;
}

// The website data managers of the engines alive, with their data folders.
std::vector<std::pair<std::string, WebKitWebsiteDataManager*>>& liveDataManagers() {
  static std::vector<std::pair<std::string, WebKitWebsiteDataManager*>> managers;
  return managers;
}

WebKitWebsiteDataManager* newDataManager(const std::filesystem::path& root) {
  std::error_code ec;
  std::filesystem::create_directories(root / "data", ec);
  std::filesystem::create_directories(root / "cache", ec);
  auto* data = webkit_website_data_manager_new("base-data-directory", (root / "data").c_str(), "base-cache-directory",
                                               (root / "cache").c_str(), nullptr);
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(data),
                                               (root / "data" / "cookies.sqlite").c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  return data;
}

}  // namespace browser_web_engine_detail

namespace bwe = browser_web_engine_detail;

struct BrowserWebEngine::Impl {
  BrowserWebEngine* owner = nullptr;
  Options options;
  WebKitWebsiteDataManager* data = nullptr;
  WebKitWebContext* context = nullptr;
  GtkWidget* window = nullptr;  // GtkOffscreenWindow
  WebKitWebView* view = nullptr;
  gfx::Size viewport{375, 667};
  URLRequest pending;      // the load under way (or last asked for)
  bool appLoad = false;    // the next main-frame navigation is the application's own load
  enum class AppLoad { Address, Reload, History } appLoadKind = AppLoad::Address;
  std::string appLoadUrl;  // the address the engine was asked to load
  WebKitUserContentManager* content = nullptr;
  // Links and forms of the top document that navigate the top frame, witnessed, not yet decided.
  struct TopNavigation {
    std::string url;
    std::string page;  // the top document that asked
    bool form = false;
  };
  static constexpr size_t kMaxTopNavigations = 8;
  std::deque<TopNavigation> topNavigations;
  bool placed = false;  // the main frame's navigation since the last commit is in `pending`
  bool loading = false;
  bool timedOut = false;
  uint64_t generation = 0;
  guint timeoutSource = 0;
  double scrolledTo = 0;
  std::string documentUrl;  // the main frame's document whose scripts run now
  std::shared_ptr<int> alive = std::make_shared<int>(0);

  void expectAppLoad(AppLoad kind, const std::string& url) {
    appLoad = true;
    appLoadKind = kind;
    appLoadUrl = url;
  }

  void cancelTimeout() {
    if (timeoutSource) g_source_remove(timeoutSource);
    timeoutSource = 0;
  }

  void armTimeout(double seconds) {
    cancelTimeout();
    if (seconds <= 0) return;
    timeoutSource = g_timeout_add(guint(seconds * 1000), &Impl::onTimeout, this);
  }

  static gboolean onTimeout(gpointer data) {
    auto* self = static_cast<Impl*>(data);
    self->timeoutSource = 0;
    if (self->loading) {
      self->timedOut = true;
      webkit_web_view_stop_loading(self->view);
      self->reportFailure(kWebErrorTimedOut, "The request timed out.", self->pending.url);
    }
    return G_SOURCE_REMOVE;
  }

  void reportFailure(int code, const std::string& text, const std::string& url) {
    loading = false;
    placed = false;
    cancelTimeout();
    WebError e;
    e.code = code;
    e.description = text;
    e.failingURL = url;
    if (owner->client_) owner->client_->engineDidFailLoad(e);
  }

  // --- Navigation decisions
  // The engine does not say which frame navigates, nor which document asked. What it knows is
  // what the top frame's witness (topFrameScript) reports before the navigation is decided (its
  // messages and the decision travel in order): the application's addresses the top document asks
  // for, and the links and forms of the top document that navigate the top frame. Who asked for
  // any other navigation is its referrer: the address, or the origin, of the document that asked,
  // as the referrer policy lets it out; no referrer, no source.
  static std::string referrerOf(WebKitURIRequest* req) {
    SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(req);
    const char* referrer = headers ? soup_message_headers_get_one(headers, "Referer") : nullptr;
    return referrer ? referrer : "";
  }

  // The top document that asked for the top frame's link or form to `url`, witnessed and not yet
  // decided; taken once.
  std::optional<std::string> takeTopNavigation(const std::string& url, const std::string& referrer) {
    for (auto it = topNavigations.begin(); it != topNavigations.end(); ++it) {
      const bool same = it->form ? bwe::withoutQuery(url) == bwe::withoutQuery(it->url) : url == it->url;
      if (!same) continue;
      // A referrer, when there is one, is the top document's (its address or its origin).
      if (!referrer.empty() && referrer != it->page && referrer != bwe::originOf(it->page) + "/") continue;
      std::string page = it->page;
      topNavigations.erase(it);
      return page;
    }
    return std::nullopt;
  }

  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      if (webkit_response_policy_decision_is_main_frame_main_resource(response) && !self->placed) {
        // The main frame loads what a navigation the engine could not place asked for (a
        // script's): from here on that is the load under way, asked for by a document unknown.
        URLRequest unplaced;
        const gchar* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
        unplaced.url = uri ? uri : "";
        unplaced.fromDocument = true;
        unplaced.timeoutInterval = self->pending.timeoutInterval;
        self->pending = unplaced;
        self->placed = true;
      }
      webkit_policy_decision_use(decision);
      return TRUE;
    }
    auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
    WebKitURIRequest* req = webkit_navigation_action_get_request(action);
    URLRequest request;
    request.url = webkit_uri_request_get_uri(req) ? webkit_uri_request_get_uri(req) : "";
    const WebNavigationType navType = bwe::typeOf(webkit_navigation_action_get_navigation_type(action));
    const bool redirect = webkit_navigation_action_is_redirect(action);
    const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    const std::string referrer = referrerOf(req);
    const bool own = self->appLoad && !newWindow && !redirect && self->isAppLoad(request.url, navType, referrer);
    if (own) {
      request = self->pending;
      self->appLoad = false;
    } else {
      request.fromDocument = true;
      request.isMainFrame = false;
      // A redirect goes on with the request of the navigation it follows, whose frame and asker
      // are not known here: no source.
      if (auto top = redirect || newWindow ? std::nullopt : self->takeTopNavigation(request.url, referrer)) {
        request.isMainFrame = true;
        request.sourceUrl = *top;
      } else if (!redirect) {
        request.sourceUrl = referrer;
      }
    }
    bool allowed = self->owner->isLoadableURL(request.url);
    if (allowed && !own && self->owner->client_) allowed = self->owner->client_->engineShouldStartLoad(request, navType);
    if (!allowed || newWindow) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    if (request.isMainFrame && !own) self->pending = request;
    if (request.isMainFrame) self->placed = true;
    webkit_policy_decision_use(decision);
    return TRUE;
  }

  // Whether a navigation to `url` of `type` is the application's load asked for last (a load of
  // an address has no referrer; a reload or a move in the history keeps the entry's).
  bool isAppLoad(const std::string& url, WebNavigationType type, const std::string& referrer) const {
    switch (appLoadKind) {
      case AppLoad::Address: return referrer.empty() && (url == appLoadUrl || url == pending.url);
      case AppLoad::Reload: return type == WebNavigationType::Reload || url == appLoadUrl;
      case AppLoad::History: return type == WebNavigationType::BackForward;
    }
    return false;
  }

  // --- The top frame's witness
  static void onTopFrameMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    JSCValue* message = webkit_javascript_result_get_js_value(result);
    if (!message || !jsc_value_is_object(message)) return;
    auto text = [message](const char* name) {
      std::string out;
      JSCValue* v = jsc_value_object_get_property(message, name);
      if (v && jsc_value_is_string(v)) {
        gchar* s = jsc_value_to_string(v);
        out = s ? s : "";
        g_free(s);
      }
      if (v) g_object_unref(v);
      return out;
    };
    const std::string kind = text("kind"), url = text("url"), page = text("page");
    if (url.empty() || page.empty()) return;
    if (kind == "app") {
      // An address of the application's schemes the top document asked for: offered as a
      // navigation of an embedded frame of that document, which never loads.
      if (!self->options.appSchemes.count(bwe::schemeOf(url)) || !self->owner->client_) return;
      URLRequest request;
      request.url = url;
      request.isMainFrame = false;
      request.fromDocument = true;
      request.sourceUrl = page;
      self->owner->client_->engineShouldStartLoad(request, WebNavigationType::Other);
    } else if (kind == "link" || kind == "form") {
      if (self->topNavigations.size() >= kMaxTopNavigations) self->topNavigations.pop_front();
      self->topNavigations.push_back({url, page, kind == "form"});
    }
  }

  static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    auto* client = self->owner->client_;
    switch (event) {
      case WEBKIT_LOAD_STARTED:
        self->loading = true;
        self->timedOut = false;
        self->armTimeout(self->pending.timeoutInterval);
        if (client) client->engineDidStartLoad();
        break;
      case WEBKIT_LOAD_COMMITTED:
        // From here on the new document's scripts run: what they ask for is theirs, and what the
        // application sends to "the page shown" reaches this one, so it is the committed page
        // now, while its pictures still load.
        self->topNavigations.clear();
        self->placed = false;
        if (const gchar* uri = webkit_web_view_get_uri(view)) self->documentUrl = uri;
        self->recordCommitted();
        if (client) client->engineDidCommitLoad();
        break;
      case WEBKIT_LOAD_FINISHED: {
        if (!self->loading) break;  // failed or timed out before
        self->loading = false;
        self->cancelTimeout();
        self->recordCommitted();
        self->scrolledTo = 0;
        self->measure();
        if (client) client->engineDidFinishLoad();
        break;
      }
      default:
        break;
    }
  }

  void recordCommitted() {
    URLRequest shown = pending;
    if (const gchar* uri = webkit_web_view_get_uri(view)) shown.url = uri;
    owner->committed_ = shown;
  }

  static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (!self->loading) return TRUE;  // already reported (time-out)
    int code = kWebErrorCannotFindHost;
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) code = kWebErrorCancelled;
    else if (g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)) code = kWebErrorCancelled;
    self->reportFailure(code, error ? error->message : "load failed", uri ? uri : "");
    return TRUE;
  }

  // The offscreen window drew: the view tree shows the new picture.
  static gboolean onDamage(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (self->owner->client_) self->owner->client_->engineDidChangeContent();
    return FALSE;
  }

  static void onProgress(GObject*, GParamSpec*, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (self->owner->client_) self->owner->client_->engineDidChangeProgress(webkit_web_view_get_estimated_load_progress(self->view));
  }

  // The page's height, read after every finished load.
  void measure() {
    std::weak_ptr<int> weak = alive;
    evaluate("Math.max(document.documentElement.scrollHeight, document.body ? document.body.scrollHeight : 0)",
             [this, weak](const std::string& value, const std::optional<WebError>& error) {
               if (weak.expired() || error) return;
               contentHeight(std::atof(value.c_str()));
             });
  }
  void contentHeight(double h) {
    if (h == owner->contentHeight_) return;
    owner->contentHeight_ = h;
    if (owner->client_) owner->client_->engineDidChangeContent();
  }

  struct Evaluation {
    std::weak_ptr<int> alive;
    EvaluateCompletion done;
  };

  void evaluate(const std::string& script, EvaluateCompletion done) {
    auto* call = new Evaluation{alive, std::move(done)};
    webkit_web_view_evaluate_javascript(view, script.c_str(), gssize(script.size()), nullptr, nullptr, nullptr,
                                        &Impl::onEvaluated, call);
  }

  static void onEvaluated(GObject* object, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Evaluation> call(static_cast<Evaluation*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(object), result, &error);
    std::string text;
    std::optional<WebError> failure;
    if (!value) {
      failure = WebError{};
      failure->domain = "WebKitErrorDomain";
      failure->code = kWebErrorJavaScript;
      failure->description = error ? error->message : "A JavaScript exception occurred";
    } else {
      if (!jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
        gchar* s = jsc_value_to_string(value);
        if (s) text = s;
        g_free(s);
      }
      g_object_unref(value);
    }
    if (error) g_error_free(error);
    if (call->alive.expired() || !call->done) return;
    call->done(text, failure);
  }

  // --- The application's schemes: answered by the URL protocol handlers
  struct SchemeLoad {
    WebKitURISchemeRequest* request;
    std::shared_ptr<URLProtocolLoad> load;
  };

  static void onSchemeRequest(WebKitURISchemeRequest* schemeRequest, gpointer) {
    URLRequest request;
    request.url = webkit_uri_scheme_request_get_uri(schemeRequest);
    auto fail = [schemeRequest](const std::string& text) {
      GError* e = g_error_new_literal(g_quark_from_static_string("quillon-web"), 1, text.c_str());
      webkit_uri_scheme_request_finish_error(schemeRequest, e);
      g_error_free(e);
    };
    auto handler = WebEngine::protocolHandlerFor(request);
    if (!handler) {
      fail("no handler answers " + request.url);
      return;
    }
    g_object_ref(schemeRequest);
    handler->startLoadingAsync(request, [schemeRequest, fail](std::optional<URLResponse> response,
                                                              std::optional<WebError> error) {
      if (error || !response) {
        fail(error ? error->description : "no answer");
      } else {
        const std::string& body = response->body;
        GInputStream* stream = g_memory_input_stream_new_from_data(g_memdup2(body.data(), body.size()),
                                                                   gssize(body.size()), g_free);
        webkit_uri_scheme_request_finish(schemeRequest, stream, gint64(body.size()), response->mimeType.c_str());
        g_object_unref(stream);
      }
      g_object_unref(schemeRequest);
    });
  }
};

bool BrowserWebEngine::isAvailable() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) return false;
  return bwe::gtkStarted();
}

bool BrowserWebEngine::pumpEvents() {
  bool any = false;
  for (int i = 0; i < 1000 && g_main_context_pending(nullptr); ++i) {
    g_main_context_iteration(nullptr, FALSE);
    any = true;
  }
  return any;
}

bool BrowserWebEngine::runUntil(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    const bool engine = pumpEvents();
    fnd::RunLoop::main().runUntilIdle();
    if (!engine) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

BrowserWebEngine::BrowserWebEngine(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  impl_->options = std::move(options);
  bwe::gtkStarted();
  impl_->data = bwe::newDataManager(std::filesystem::path(impl_->options.dataFolder) / "WebKit");
  bwe::liveDataManagers().emplace_back(impl_->options.dataFolder, impl_->data);
  impl_->context = webkit_web_context_new_with_website_data_manager(impl_->data);
  // A shared URL cache given no room keeps nothing: the engine then caches no responses either.
  const auto& cache = URLCache::shared();
  webkit_web_context_set_cache_model(impl_->context, cache.diskCapacity() == 0 && cache.memoryCapacity() == 0
                                                         ? WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER
                                                         : WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  for (const auto& scheme : impl_->options.appSchemes) {
    webkit_web_context_register_uri_scheme(impl_->context, scheme.c_str(), &Impl::onSchemeRequest, nullptr, nullptr);
  }
  for (const auto& accepted : impl_->options.acceptedCertificates) {
    GError* error = nullptr;
    GTlsCertificate* certificate = g_tls_certificate_new_from_pem(accepted.pem.c_str(), -1, &error);
    if (!certificate) {
      g_clear_error(&error);
      continue;
    }
    webkit_web_context_allow_tls_certificate_for_host(impl_->context, certificate, accepted.host.c_str());
    g_object_unref(certificate);
  }
  impl_->content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_in_world(impl_->content, bwe::kTopFrameHandler,
                                                                        bwe::kTopFrameWorld);
  g_signal_connect(impl_->content, (std::string("script-message-received::") + bwe::kTopFrameHandler).c_str(),
                   G_CALLBACK(&Impl::onTopFrameMessage), impl_.get());
  WebKitUserScript* witness = webkit_user_script_new_for_world(
      bwe::topFrameScript().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      bwe::kTopFrameWorld, nullptr, nullptr);
  webkit_user_content_manager_add_script(impl_->content, witness);
  webkit_user_script_unref(witness);
  impl_->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", impl_->context,
                                             "user-content-manager", impl_->content, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(impl_->view);
  webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  g_signal_connect(impl_->view, "decide-policy", G_CALLBACK(&Impl::onDecidePolicy), impl_.get());
  g_signal_connect(impl_->view, "load-changed", G_CALLBACK(&Impl::onLoadChanged), impl_.get());
  g_signal_connect(impl_->view, "load-failed", G_CALLBACK(&Impl::onLoadFailed), impl_.get());
  g_signal_connect(impl_->view, "notify::estimated-load-progress", G_CALLBACK(&Impl::onProgress), impl_.get());
  impl_->window = gtk_offscreen_window_new();
  gtk_window_set_default_size(GTK_WINDOW(impl_->window), int(impl_->viewport.width), int(impl_->viewport.height));
  gtk_container_add(GTK_CONTAINER(impl_->window), GTK_WIDGET(impl_->view));
  g_signal_connect(impl_->window, "damage-event", G_CALLBACK(&Impl::onDamage), impl_.get());
  gtk_widget_show_all(impl_->window);
  keepPumping();
}

void BrowserWebEngine::keepPumping() {
  // From the first engine on, the main queue runs the GLib work every few milliseconds.
  static bool pumping = false;
  if (pumping) return;
  pumping = true;
  struct Pump {
    static void tick() {
      pumpEvents();
      fnd::DispatchQueue::mainQueue().after(0.008, [] { tick(); });
    }
  };
  Pump::tick();
}

BrowserWebEngine::~BrowserWebEngine() {
  std::erase_if(bwe::liveDataManagers(), [this](const auto& live) { return live.second == impl_->data; });
  impl_->alive.reset();
  impl_->cancelTimeout();
  g_signal_handlers_disconnect_by_data(impl_->view, impl_.get());
  g_signal_handlers_disconnect_by_data(impl_->window, impl_.get());
  g_signal_handlers_disconnect_by_data(impl_->content, impl_.get());
  gtk_widget_destroy(impl_->window);
  g_object_unref(impl_->content);
  g_object_unref(impl_->context);
  g_object_unref(impl_->data);
}

void BrowserWebEngine::removeWebsiteData(const std::string& dataFolder, std::function<void(bool)> done) {
  removeData(dataFolder, WEBKIT_WEBSITE_DATA_ALL, std::move(done));
}

void BrowserWebEngine::removeCachedResponses(const std::string& dataFolder, std::function<void(bool)> done) {
  removeData(dataFolder, WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE, std::move(done));
}

void BrowserWebEngine::removeData(const std::string& dataFolder, unsigned types, std::function<void(bool)> done) {
  struct Removal {
    std::vector<WebKitWebsiteDataManager*> managers;
    size_t pending = 0;
    bool removed = true;
    std::function<void(bool)> done;
    static void cleared(GObject* source, GAsyncResult* result, gpointer data) {
      auto* removal = static_cast<Removal*>(data);
      GError* error = nullptr;
      if (!webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(source), result, &error)) {
        removal->removed = false;
        g_clear_error(&error);
      }
      if (--removal->pending > 0) return;
      for (auto* manager : removal->managers) g_object_unref(manager);
      if (removal->done) removal->done(removal->removed);
      delete removal;
    }
  };
  bwe::gtkStarted();
  auto* removal = new Removal{{}, 0, true, std::move(done)};
  for (const auto& [folder, manager] : bwe::liveDataManagers())
    if (folder == dataFolder) removal->managers.push_back(WEBKIT_WEBSITE_DATA_MANAGER(g_object_ref(manager)));
  // No engine holds the folder's data now: a manager of its own removes it from disk.
  if (removal->managers.empty()) removal->managers.push_back(bwe::newDataManager(std::filesystem::path(dataFolder) / "WebKit"));
  removal->pending = removal->managers.size();
  const auto managers = removal->managers;
  for (auto* manager : managers)
    webkit_website_data_manager_clear(manager, static_cast<WebKitWebsiteDataTypes>(types), 0, nullptr, &Removal::cleared, removal);
}

bool BrowserWebEngine::isLoadableURL(const std::string& url) const {
  if (url == "about:blank") return true;
  const std::string scheme = bwe::schemeOf(url);
  return scheme == "http" || scheme == "https" || impl_->options.appSchemes.count(scheme) > 0;
}

void BrowserWebEngine::loadRequest(const URLRequest& request) {
  if (client_ && !client_->engineShouldStartLoad(request, WebNavigationType::Other)) return;
  if (!isLoadableURL(request.url)) {
    impl_->pending = request;
    impl_->reportFailure(kWebErrorBadURL, "This address cannot be opened here.", request.url);
    return;
  }
  WebKitURIRequest* req = webkit_uri_request_new(request.url.c_str());
  impl_->pending = request;
  impl_->expectAppLoad(Impl::AppLoad::Address, webkit_uri_request_get_uri(req));
  SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(req);
  for (const auto& [name, value] : request.headers) {
    if (headers) soup_message_headers_replace(headers, name.c_str(), value.c_str());
  }
  webkit_web_view_load_request(impl_->view, req);
  g_object_unref(req);
}

void BrowserWebEngine::loadHTMLString(const std::string& html, const std::string& baseURL) {
  URLRequest request;
  request.url = baseURL.empty() ? "about:blank" : baseURL;
  if (client_ && !client_->engineShouldStartLoad(request, WebNavigationType::Other)) return;
  impl_->pending = request;
  impl_->expectAppLoad(Impl::AppLoad::Address, request.url);
  webkit_web_view_load_html(impl_->view, html.c_str(), baseURL.empty() ? nullptr : baseURL.c_str());
}

void BrowserWebEngine::reload() {
  if (client_ && !client_->engineShouldStartLoad(committed_, WebNavigationType::Reload)) return;
  impl_->pending = committed_;
  impl_->expectAppLoad(Impl::AppLoad::Reload, committed_.url);
  webkit_web_view_reload(impl_->view);
}

void BrowserWebEngine::stopLoading() {
  if (!impl_->loading) return;
  webkit_web_view_stop_loading(impl_->view);
}

bool BrowserWebEngine::isLoading() const { return impl_->loading; }
bool BrowserWebEngine::canGoBack() const { return webkit_web_view_can_go_back(impl_->view); }
bool BrowserWebEngine::canGoForward() const { return webkit_web_view_can_go_forward(impl_->view); }

void BrowserWebEngine::goBack() {
  impl_->expectAppLoad(Impl::AppLoad::History, "");
  webkit_web_view_go_back(impl_->view);
}

void BrowserWebEngine::goForward() {
  impl_->expectAppLoad(Impl::AppLoad::History, "");
  webkit_web_view_go_forward(impl_->view);
}

URLRequest BrowserWebEngine::currentRequest() const { return impl_->loading ? impl_->pending : committed_; }

double BrowserWebEngine::estimatedProgress() const {
  return impl_->loading ? webkit_web_view_get_estimated_load_progress(impl_->view) : 1.0;
}

std::string BrowserWebEngine::evaluateJavaScript(const std::string& script) {
  auto state = std::make_shared<std::pair<bool, std::string>>(false, "");
  impl_->evaluate(script, [state](const std::string& value, const std::optional<WebError>&) {
    state->first = true;
    state->second = value;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!state->first && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, TRUE);
  return state->second;
}

void BrowserWebEngine::evaluateJavaScriptAsync(const std::string& script, EvaluateCompletion completion) {
  impl_->evaluate(script, [completion = std::move(completion)](const std::string& value,
                                                               const std::optional<WebError>& error) {
    if (!completion) return;
    // Answered on the main queue, as the other engines answer.
    fnd::DispatchQueue::mainQueue().async([completion, value, error] { completion(value, error); });
  });
}

void BrowserWebEngine::setViewportSize(gfx::Size size) {
  if (size.width <= 0 || size.height <= 0 || size == impl_->viewport) return;
  impl_->viewport = size;
  gtk_window_resize(GTK_WINDOW(impl_->window), int(size.width), int(size.height));
  gtk_widget_set_size_request(GTK_WIDGET(impl_->view), int(size.width), int(size.height));
}

void BrowserWebEngine::drawPage(gfx::Context& ctx, const gfx::Rect& visible) {
  // The engine scrolls the page itself; the view tree's offset is handed on.
  if (visible.y() != impl_->scrolledTo) {
    impl_->scrolledTo = visible.y();
    impl_->evaluate("window.scrollTo(0," + std::to_string(long(visible.y())) + ")", nullptr);
  }
  cairo_surface_t* surface = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(impl_->window));
  cairo_t* cr = ctx.native();
  if (!surface || !cr) return;
  cairo_save(cr);
  cairo_set_source_surface(cr, surface, visible.x(), visible.y());
  cairo_rectangle(cr, visible.x(), visible.y(), visible.width(), visible.height());
  cairo_fill(cr);
  cairo_restore(cr);
}

bool BrowserWebEngine::tapAt(gfx::Point point) {
  // The tap goes to the element under it as a click (the page's own handlers run).
  const double x = point.x, y = point.y - impl_->scrolledTo;
  impl_->evaluate("(function(){var e=document.elementFromPoint(" + std::to_string(x) + "," + std::to_string(y) +
                      ");if(e){e.click();return true;}return false;})()",
                  nullptr);
  return true;
}

}  // namespace ui
