/*
 * Checks the #include lines of a source tree against a manifest of targets, layers and links, and
 * reports those that break the rules. readManifest turns the manifest text into targets, check
 * runs a Checker over them, and describe formats one violation. The Checker first indexes folders
 * by layer and owner, then groups files with the same owners and kind into Units, so that the
 * reachable targets and the search path are worked out once per group. Each include is resolved by
 * looking for the file on disk, without a preprocessor, and then tested against its Unit.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace quillon::layers {
namespace LayerCheck {

namespace fs = std::filesystem;

// Digits are checked before the conversion, so "-1" and "2x" give nullopt instead of a number.
std::optional<int> parseLayer(std::string_view text) {
  if (text == "none") return kNoLayer;
  if (text == "peers") return kPeers;
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(std::string(text));
}

// Works on the text of the path alone and follows no links. With base "/w", "src/../lib/" becomes
// "/w/lib/" and then "/w/lib": the trailing slash has to go because folders are later matched as
// strings against parent_path() results, which carry none.
fs::path normalPath(const fs::path& base, const std::string& text) {
  fs::path path(text);
  if (path.is_relative()) path = base / path;
  path = path.lexically_normal();
  if (!path.has_filename() && path.has_parent_path()) path = path.parent_path();
  return path;
}

bool endsWith(const std::string& text, std::string_view suffix) {
  // The size test comes first: for a shorter text the subtraction would wrap and compare would
  // throw.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Test support by name: anything in a testing/ or TestSupport/ folder (the platform's test
// support library, Platform/TestSupport), and *TestSupport.*.
bool isTestSupport(const fs::path& relative) {
  // Whole folder names are compared, so "my_testing/" does not count. The path should be relative
  // to the root, or a checkout beneath a folder named testing would turn every file into test
  // support.
  for (const auto& part : relative.parent_path())
    if (part == "testing" || part == "TestSupport") return true;
  return endsWith(relative.stem().string(), "TestSupport");
}

// Test code: test support, tests, benchmarks and fuzz targets.
bool isTestFile(const fs::path& relative) {
  const std::string stem = relative.stem().string();
  return isTestSupport(relative) || endsWith(stem, "_test") || endsWith(stem, "_bench") || endsWith(stem, "_fuzz");
}

bool isSourceFile(const fs::path& path) {
  // The comparison is case-sensitive, and a file with another extension is never scanned.
  static const std::set<std::string> extensions = {".h", ".hpp", ".hh", ".inl", ".ipp", ".cpp", ".cc", ".cxx"};
  return extensions.count(path.extension().string()) > 0;
}

// One include of a file: its line, the name, and whether it was written in angle brackets.
struct Include {
  int line = 0;
  std::string name;
  bool angled = false;
};

// The includes of a file, quoted and in angle brackets.
std::vector<Include> includesOf(const fs::path& file) {
  // A scan line by line: blanks around the '#' are accepted, and a "// #include" line is skipped
  // because its first character is not '#'. Conditions are not evaluated, so an include inside an
  // inactive #if is returned too. A file that cannot be opened gives an empty list.
  std::vector<Include> found;
  std::ifstream in(file);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    at = line.find_first_not_of(" \t", at + 7);
    // Drops "#include MACRO", and also "#include_next", whose first seven letters matched above
    // but are followed by '_'.
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) continue;
    const bool angled = line[at] == '<';
    const size_t end = line.find(angled ? '>' : '"', at + 1);
    if (end == std::string::npos) continue;
    found.push_back({number, line.substr(at + 1, end - at - 1), angled});
  }
  return found;
}

// What the files of one kind (product or test) of one library, or of one program, may reach.
struct Unit {
  std::vector<size_t> owners;       // the targets whose files these are
  bool test = false;
  int layer = kNoLayer;
  // Indices of the targets whose headers these files may include, the owners themselves among
  // them.
  std::set<size_t> reach;
  std::vector<fs::path> searchPath;  // after the file's own folder
  // Names already looked for along searchPath: most headers are included by many files.
  mutable std::unordered_map<std::string, std::optional<fs::path>> resolved;
};

// Good for one run: run() moves the report out. The manifest is held by reference and must outlive
// the object.
class Checker {
 public:
  explicit Checker(const Manifest& manifest) : m_(manifest) {
    // Names are indexed in a loop of their own, so that testsOf may name a target that comes later
    // in the manifest. Of two targets with the same name the later one is found.
    for (size_t i = 0; i < m_.targets.size(); ++i) byName_[m_.targets[i].name] = i;
    for (size_t i = 0; i < m_.targets.size(); ++i) {
      const Target& t = m_.targets[i];
      if (!t.testsOf.empty())
        if (auto it = byName_.find(t.testsOf); it != byName_.end()) testPrograms_[it->second].push_back(i);
      for (const Folder& f : t.folders) {
        // emplace keeps the first layer given to a path, so the order of targets, and of the loops
        // within a target, decides when entries disagree.
        folderLayer_.emplace(f.path.string(), f.layer);
        owners_[f.path.string()].push_back(i);
      }
      for (const Folder& f : t.interfaceIncludes) {
        folderLayer_.emplace(f.path.string(), f.layer);
        auto& owners = owners_[f.path.string()];
        // A folder is often both compiled and published by the same target, and should name that
        // owner once.
        if (std::find(owners.begin(), owners.end(), i) == owners.end()) owners.push_back(i);
      }
      // Private include folders and the folders of single sources give a layer but no owner; a
      // header known only through them cannot be reported as not linked.
      for (const Folder& f : t.includes) folderLayer_.emplace(f.path.string(), f.layer);
      for (const Folder& f : t.sources) folderLayer_.emplace(f.path.parent_path().string(), f.layer);
      // The union of all include folders, used later to recognise headers that a unit cannot see
      // itself.
      for (const auto* list : {&t.includes, &t.interfaceIncludes})
        for (const Folder& f : *list)
          if (std::find(everyInclude_.begin(), everyInclude_.end(), f.path) == everyInclude_.end())
            everyInclude_.push_back(f.path);
    }
  }

  Report run() {
    checkFolders();
    // A program's own sources are its files, not its folder's library's.
    std::set<fs::path> claimed;
    for (size_t i = 0; i < m_.targets.size(); ++i) {
      const Target& t = m_.targets[i];
      if (t.sources.empty()) continue;
      // A program of test support (a helper the tests start) is test code as its files are.
      const Unit product = unitOf({i}, t.kind == Target::Kind::Test);
      const Unit test = unitOf({i}, true);
      for (const Folder& source : t.sources) {
        // Must be complete before the folder pass below, which skips claimed files so that none is
        // checked twice, or under the wrong target.
        claimed.insert(source.path);
        checkFile(source.path, isTestFile(relative(source.path)) ? test : product);
      }
    }
    // The files of each folder, with their testing/ folders, belong to the libraries that list it.
    std::map<fs::path, std::vector<size_t>> filesOf;
    for (size_t i = 0; i < m_.targets.size(); ++i)
      for (const Folder& folder : m_.targets[i].folders) {
        // With the error code a folder that does not exist is an empty range instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder.path, ec))
          if (entry.is_regular_file()) addFile(filesOf, entry.path(), i);
        // Only testing/ is searched in depth. For a listed folder lib, lib/a.cpp and
        // lib/testing/x/b.h are taken, while lib/detail/c.h is taken only if lib/detail is listed
        // as well.
        const fs::path testing = folder.path / "testing";
        if (fs::is_directory(testing, ec))
          for (const auto& entry : fs::recursive_directory_iterator(testing, ec))
            if (entry.is_regular_file()) addFile(filesOf, entry.path(), i);
      }
    // Keyed by owners and kind. The owners of a file were appended in ascending target order, so
    // equal groups have equal vectors and share one Unit.
    std::map<std::pair<std::vector<size_t>, bool>, Unit> units;
    for (const auto& [file, owners] : filesOf) {
      // rfind with position 0 is a prefix test: a file named main_* belongs to a program and is
      // checked only when a target lists it as a source.
      if (claimed.count(file) || file.filename().string().rfind("main_", 0) == 0) continue;
      const bool test = isTestFile(relative(file));
      auto key = std::make_pair(owners, test);
      auto it = units.find(key);
      if (it == units.end()) it = units.emplace(key, unitOf(owners, test)).first;
      checkFile(file, it->second);
    }
    // Both passes feed the same list, so it is sorted to put the findings of one file together, in
    // line order.
    std::sort(report_.violations.begin(), report_.violations.end(), [](const Violation& a, const Violation& b) {
      return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return std::move(report_);
  }

 private:
  static void addFile(std::map<fs::path, std::vector<size_t>>& filesOf, const fs::path& file, size_t owner) {
    if (!isSourceFile(file)) return;
    // The normalised path makes one key of a file reached through two folders, which then lists
    // both owners.
    auto& owners = filesOf[file.lexically_normal()];
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
  }

  std::string relative(const fs::path& path) const {
    const fs::path rel = path.lexically_relative(m_.root);
    // With root /w, /w/a/b.h becomes "a/b.h". For /x/c.h the relative form would begin with "..",
    // so the path is kept as it is.
    return rel.empty() || *rel.begin() == ".." ? path.generic_string() : rel.generic_string();
  }

  std::string layerName(int layer) const {
    if (layer == kPeers) return "peers";
    if (layer >= 0 && static_cast<size_t>(layer) < m_.layerNames.size()) return m_.layerNames[layer];
    // Reads as "no layer" in the messages, for kNoLayer and for numbers beyond the named layers.
    return "no";
  }

  std::string namesOf(const std::vector<size_t>& targets) const {
    std::string text;
    for (size_t i : targets) text += (text.empty() ? "" : ", ") + m_.targets[i].name;
    return text;
  }

  // The target, what it links, and the public links of those, transitively.
  std::set<size_t> reachOf(size_t start) const {
    // If A links B, and B has C as an interface link and D as a plain link, A reaches A, B and C
    // but not D. The start is never queued, so its own interface links count only for the targets
    // that link it.
    std::set<size_t> reach = {start};
    std::deque<size_t> queue;
    for (const std::string& name : m_.targets[start].links)
      if (auto it = byName_.find(name); it != byName_.end() && reach.insert(it->second).second)
        queue.push_back(it->second);
    while (!queue.empty()) {
      const size_t next = queue.front();
      queue.pop_front();
      // The insert also ends cycles, as a target already reached is not queued again. Names that
      // are no target of the manifest are passed over.
      for (const std::string& name : m_.targets[next].interfaceLinks)
        if (auto it = byName_.find(name); it != byName_.end() && reach.insert(it->second).second)
          queue.push_back(it->second);
    }
    return reach;
  }

  // Owners must not be empty, and the first one gives the layer of the whole unit.
  Unit unitOf(const std::vector<size_t>& owners, bool test) const {
    Unit unit;
    unit.owners = owners;
    unit.test = test;
    unit.layer = m_.targets[owners.front()].layer;
    std::vector<size_t> compiled = owners;  // the targets whose compilations see these files
    // Test files of a library are compiled by its test programs, so the include folders and links
    // of those programs are open to them as well.
    if (test)
      for (size_t owner : owners)
        if (auto it = testPrograms_.find(owner); it != testPrograms_.end())
          compiled.insert(compiled.end(), it->second.begin(), it->second.end());
    // Keeps the first place of a folder, because the order decides which of two headers with the
    // same name is found.
    auto add = [&unit](const fs::path& folder) {
      if (std::find(unit.searchPath.begin(), unit.searchPath.end(), folder) == unit.searchPath.end())
        unit.searchPath.push_back(folder);
    };
    for (size_t c : compiled) {
      for (const Folder& f : m_.targets[c].includes) add(f.path);
      const std::set<size_t> reach = reachOf(c);
      unit.reach.insert(reach.begin(), reach.end());
    }
    // Published folders come after the private ones and follow the order of targets in the
    // manifest, not the order of links.
    for (size_t r : unit.reach)
      for (const Folder& f : m_.targets[r].interfaceIncludes) add(f.path);
    return unit;
  }

  // Negative answers are remembered too, which pays off as most folders of a search path lack a
  // given header. The tree must therefore stay unchanged during a run.
  bool exists(const fs::path& path) {
    const std::string key = path.string();
    if (auto it = exists_.find(key); it != exists_.end()) return it->second;
    std::error_code ec;
    const bool found = fs::is_regular_file(path, ec);
    exists_.emplace(key, found);
    return found;
  }

  std::optional<fs::path> resolve(const std::vector<fs::path>& folders, const std::string& name) {
    for (const fs::path& folder : folders) {
      // Normalised so that "../b/x.h" seen from folder a gives the same key as b/x.h.
      fs::path candidate = (folder / name).lexically_normal();
      if (exists(candidate)) return candidate;
    }
    return std::nullopt;
  }

  // resolve(), remembered in `cache` for the folders it belongs to.
  std::optional<fs::path> resolveOnce(std::unordered_map<std::string, std::optional<fs::path>>& cache,
                                      const std::vector<fs::path>& folders, const std::string& name) {
    // The key is the name alone, so a cache must always be passed with the same folder list. A
    // name that was not found is remembered as nullopt.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    return cache.emplace(name, resolve(folders, name)).first->second;
  }

  // A header's layer (by the nearest folder above it) and the libraries it belongs to, each header
  // worked out once.
  const std::pair<int, std::vector<size_t>>& headerOf(const fs::path& header) {
    // The returned reference stays valid while more headers are added, since an unordered_map does
    // not move its elements when it rehashes.
    const std::string key = header.string();
    if (auto it = headers_.find(key); it != headers_.end()) return it->second;
    const int* layer = nearest(folderLayer_, header.parent_path());
    return headers_.emplace(key, std::make_pair(layer ? *layer : kNoLayer, ownersOf(header))).first->second;
  }

  // The entry of `map` for the folder nearest above `path` (itself included).
  template <typename Map>
  const typename Map::mapped_type* nearest(const Map& map, fs::path folder) const {
    // For /w/lib/detail with only /w/lib listed, the first lookup fails and the second matches.
    // Whole folders are compared, so /w/lib never matches /w/library.
    while (!folder.empty()) {
      if (auto it = map.find(folder.string()); it != map.end()) return &it->second;
      // The parent of a root is the root itself; without this the loop would not end.
      if (folder == folder.root_path() || folder.parent_path() == folder) break;
      folder = folder.parent_path();
    }
    return nullptr;
  }

  // The libraries a header belongs to: those of the nearest folder above it, and for a header in
  // a testing/ folder also those of the folder the testing/ folder sits in (a support library
  // made of that testing/ folder shares it with the library it supports).
  std::vector<size_t> ownersOf(const fs::path& header) const {
    std::vector<size_t> owners;
    auto addFrom = [&](const fs::path& folder) {
      if (const auto* found = nearest(owners_, folder))
        for (size_t o : *found)
          if (std::find(owners.begin(), owners.end(), o) == owners.end()) owners.push_back(o);
    };
    addFrom(header.parent_path());
    // Walks up to the innermost testing/ folder and stops there; the owners of its parent are
    // added to those already found.
    for (fs::path folder = header.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
      if (folder.filename() == "testing") {
        addFrom(folder.parent_path());
        break;
      }
    return owners;
  }

  void add(const fs::path& file, int line, std::string message) {
    report_.violations.push_back({relative(file), line, std::move(message)});
  }

  void checkFile(const fs::path& file, const Unit& unit) {
    ++report_.files;
    const std::string who = (unit.test ? "the tests of " : "") + namesOf(unit.owners);
    const std::string verb = unit.test ? " include " : " includes ";
    // The file's own folder is searched without a cache, because the same name can mean a
    // different header in each folder.
    const std::vector<fs::path> own = {file.parent_path()};
    for (const auto& [line, name, angled] : includesOf(file)) {
      // A name in angle brackets is looked for in the include folders only, as the compiler does.
      std::optional<fs::path> header = angled ? std::nullopt : resolve(own, name);
      if (!header) header = resolveOnce(unit.resolved, unit.searchPath, name);
      // Noted before the fallback, which searches the include folders of all targets. A header
      // found only there exists in the tree but is out of this unit's sight.
      const bool seen = header.has_value();
      if (!header) header = resolveOnce(everyResolved_, everyInclude_, name);
      if (!header) {
        // A quoted name that is found nowhere still counts as an include; one in angle brackets
        // does not.
        if (!angled) ++report_.includes;
        continue;  // the system's or an outside library's
      }
      ++report_.includes;
      const auto& [layer, owners] = headerOf(*header);
      const std::string written = angled ? "<" + name + ">" : "\"" + name + "\"";
      const std::string what = written + " (" + relative(*header) +
                               (owners.empty() ? std::string() : ", " + namesOf(owners)) + ")";
      // The branches run from the most specific rule to the most general and only the first match
      // reports, so an include gives at most one violation.
      if (!unit.test && isTestSupport(relative(*header))) {
        add(file, line, "product code of " + who + " includes the test support header " + what +
                            "; only tests, benchmarks and fuzz targets may");
      } else if (!unit.test && layer == kPeers && unit.layer != kPeers) {
        add(file, line, "product code of " + who + " includes the peer header " + what +
                            "; only tests, benchmarks and fuzz targets may");
      } else if (!unit.test && unit.layer == kPeers && layer != kPeers && layer != 0 && layer != kNoLayer) {
        // Layer 0 and headers without a layer are open to peers. Test files skip this rule and the
        // two before it.
        add(file, line, "the peer " + who + " includes " + what + " of the " + layerName(layer) +
                            " layer; peers include only the platform");
      } else if (unit.layer >= 0 && layer >= 0 && layer > unit.layer) {
        // Applies to tests as well. A unit of layer 1 may include layers 0 and 1, while a header
        // of layer 2 is reported.
        add(file, line, who + " (" + layerName(unit.layer) + " layer)" + verb + what + " of the higher " +
                            layerName(layer) + " layer");
      } else if (!owners.empty() && (!seen || std::none_of(owners.begin(), owners.end(),
                                                           [&](size_t o) { return unit.reach.count(o) > 0; }))) {
        // One reachable owner is enough for a shared header. Being seen is not: an include folder
        // can expose a library that the unit does not link.
        add(file, line, who + verb + what + " of a library " + (unit.test ? "they do" : "it does") +
                            " not link");
      }
    }
  }

  void checkFolders() {
    for (const Target& t : m_.targets)
      for (const Folder& f : t.folders)
        if (t.layer != kNoLayer && f.layer != kNoLayer && f.layer != t.layer)
          add(f.path, 0, t.name + " (" + layerName(t.layer) + " layer) compiles this folder of the " +
                             layerName(f.layer) + " layer");
  }

  const Manifest& m_;
  std::map<std::string, size_t> byName_;
  std::map<size_t, std::vector<size_t>> testPrograms_;
  // Keys here and in owners_ are path strings as normalPath leaves them, the form nearest() looks
  // up.
  std::map<std::string, int> folderLayer_;
  std::map<std::string, std::vector<size_t>> owners_;
  std::vector<fs::path> everyInclude_;
  std::unordered_map<std::string, bool> exists_;
  std::unordered_map<std::string, std::optional<fs::path>> everyResolved_;
  std::unordered_map<std::string, std::pair<int, std::vector<size_t>>> headers_;
  Report report_;
};

}  // namespace LayerCheck

// Stops at the first line it cannot accept and names it in error; the manifest then holds only
// what was read before, so test error before using it.
ManifestResult readManifest(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  ManifestResult result;
  std::ifstream in(file);
  if (!in) {
    result.error = file.string() + ": cannot be read";
    return result;
  }
  // A bare file name has an empty parent path, so "." stands in for it.
  const fs::path base = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  Manifest& m = result.manifest;
  m.root = base;
  std::string line;
  int number = 0;
  // Captures the line and its number by reference, so a message always shows the line being read.
  auto fail = [&](const std::string& why) {
    result.error = file.string() + ":" + std::to_string(number) + ": " + why + ": " + line;
    return result;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    // Only the first space separates key and value, so names and paths may contain spaces. A line
    // without a space is all key, with an empty value.
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "root") {
      // Affects how paths are shown and how test files are recognised; the other paths stay
      // relative to the manifest's folder.
      m.root = LayerCheck::normalPath(base, value);
      continue;
    }
    if (key == "layer-name") {
      const size_t split = value.find(' ');
      const auto index = LayerCheck::parseLayer(value.substr(0, split));
      if (!index || *index < 0 || split == std::string::npos) return fail("expected a layer number and a name");
      // Names may come in any order: a first entry for layer 3 makes four slots and leaves 0 to 2
      // empty until their lines arrive.
      if (m.layerNames.size() <= static_cast<size_t>(*index)) m.layerNames.resize(*index + 1);
      m.layerNames[*index] = value.substr(split + 1);
      continue;
    }
    if (key == "target") {
      m.targets.push_back(Target{});
      m.targets.back().name = value;
      continue;
    }
    if (m.targets.empty()) return fail("expected a target first");
    // Taken anew for each line, since adding a target can move the vector's elements.
    Target& t = m.targets.back();
    if (key == "kind") {
      if (value == "library") t.kind = Target::Kind::Library;
      else if (value == "program") t.kind = Target::Kind::Program;
      else if (value == "test") t.kind = Target::Kind::Test;
      else return fail("expected library, program or test");
    } else if (key == "layer") {
      const auto layer = LayerCheck::parseLayer(value);
      if (!layer) return fail("expected a layer number, peers or none");
      t.layer = *layer;
    } else if (key == "tests-of") {
      t.testsOf = value;
    } else if (key == "link") {
      t.links.push_back(value);
    } else if (key == "interface-link") {
      t.interfaceLinks.push_back(value);
    } else if (key == "folder" || key == "source" || key == "include" || key == "interface-include") {
      const size_t split = value.find(' ');
      const auto layer = LayerCheck::parseLayer(value.substr(0, split));
      // Without a space, substr took the whole value as the layer, so "folder 2" parses as layer 2
      // and is refused here for having no path.
      if (!layer || split == std::string::npos) return fail("expected a layer and a path");
      Folder folder{*layer, LayerCheck::normalPath(base, value.substr(split + 1))};
      (key == "folder"    ? t.folders
       : key == "source"  ? t.sources
       : key == "include" ? t.includes
                          : t.interfaceIncludes)
          .push_back(std::move(folder));
    } else {
      // An unknown key is an error, so that a misspelt one cannot silently drop a folder or a link
      // from the check.
      return fail("unknown key");
    }
  }
  return result;
}

Report check(const Manifest& manifest) { return LayerCheck::Checker(manifest).run(); }

std::string describe(const Violation& violation) {
  // A finding about a folder has no line to show; others read like "a/b.cpp:12: message".
  if (violation.line == 0) return violation.file + ": " + violation.message;
  return violation.file + ":" + std::to_string(violation.line) + ": " + violation.message;
}

}  // namespace quillon::layers
