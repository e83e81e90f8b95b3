/*
 * Ties the catalogue's pages to what the running program shows and to the part of the registry
 * their tweaks touch. PageTreePath climbs navigation::TreeNodes from the node whose text is the
 * page's tree text up through parent keys. PageListName builds the list's window text from the
 * page's category and index. CatalogueScope and NamedByPage both draw on the same operations
 * through ForEachOperation, so a snapshot taken over the scope can be checked change by change
 * against the page that was applied.
 */
#include "e2e/catalogue_pages.h"

#include <algorithm>
#include <set>

#include "navigation/category_tree.h"
#include "tweaks/catalogue.h"
#include "tweaks/page_catalogue.h"

namespace e2e {
namespace {

// Copies the key's path into a std::string so the NamedKey owns its text.
NamedKey Named(const tweaks::Key& key) { return {key.hive, std::string(key.path)}; }

// True for the key itself or any key beneath it: "hkcu\a\b" is below "hkcu\a", but "hkcu\ab" is
// not, because the character right after the prefix must be a backslash.
bool AtOrBelow(const std::string& key, const std::string& above) {
  return key == above || (key.size() > above.size() && key.starts_with(above) &&
                          key[above.size()] == '\\');
}

// Visits each tweak's on list and then its off list, tweak by tweak in row order; the read keys
// are not visited here.
template <typename Visit>
void ForEachOperation(std::size_t page, Visit visit) {
  for (const tweaks::TweakSpec& tweak : tweaks::TheCatalogue().Page(page)) {
    for (const tweaks::Operation& op : tweak.on) visit(op);
    for (const tweaks::Operation& op : tweak.off) visit(op);
  }
}

}  // namespace

// The path is empty when no node has the page's text, and the climb ends at a node with an empty
// parent key or one whose parent key matches no node.
std::vector<std::string> PageTreePath(std::size_t page) {
  const auto& nodes = navigation::TreeNodes();
  const std::string_view text = tweaks::Pages()[page].treeText;
  auto node = std::find_if(nodes.begin(), nodes.end(),
                           [&](const navigation::TreeNode& n) { return n.text == text; });
  std::vector<std::string> path;
  while (node != nodes.end()) {
    path.emplace_back(node->text);
    const std::string_view parent = node->parentKey;
    node = parent.empty() ? nodes.end()
                          : std::find_if(nodes.begin(), nodes.end(),
                                         [&](const navigation::TreeNode& n) {
                                           return n.key == parent;
                                         });
  }
  std::reverse(path.begin(), path.end());  // gathered from the node up
  return path;
}

std::string PageListName(std::size_t page) {
  const tweaks::PageInfo& info = tweaks::Pages()[page];
  return std::string(tweaks::ListArrayName(info.category)) + "(" + std::to_string(info.index) +
         ")";
}

// Keys are deduplicated by their canonical form, so two spellings of one key yield a single entry;
// a read with a null key adds nothing.
SnapshotScope CatalogueScope() {
  std::vector<NamedKey> keys;
  std::set<std::string> seen;
  const auto add = [&](const tweaks::Key* key) {
    if (key && seen.insert(CanonicalKey(Named(*key))).second) keys.push_back(Named(*key));
  };
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    for (const tweaks::TweakSpec& tweak : tweaks::TheCatalogue().Page(page)) add(tweak.read.key);
    ForEachOperation(page, [&](const tweaks::Operation& op) { add(op.key); });
  }

  SnapshotScope scope;
  std::set<std::string> parents;
  for (const NamedKey& key : keys) {
    // A key inside another named key's subtree is copied with it.
    const std::string canonical = CanonicalKey(key);
    // Only the outermost keys become subtrees: if "hkcu\a" and "hkcu\a\b" are both named, only
    // "hkcu\a" is copied, and its copy holds the other.
    const bool inside = std::any_of(keys.begin(), keys.end(), [&](const NamedKey& other) {
      const std::string outer = CanonicalKey(other);
      return outer != canonical && AtOrBelow(canonical, outer);
    });
    if (!inside) scope.subtrees.push_back(key);
    // "Software\A\B" gives the parent "Software\A"; a key directly under a hive gets an empty
    // path, which is the hive itself. Each parent enters the shallow list once.
    const std::size_t cut = key.path.find_last_of('\\');
    NamedKey parent{key.hive, cut == std::string::npos ? std::string() : key.path.substr(0, cut)};
    if (parents.insert(CanonicalKey(parent)).second) scope.shallow.push_back(parent);
  }
  return scope;
}

// Any one of the page's operations naming the change is enough; the match is checked for every
// operation in both lists.
bool NamedByPage(std::size_t page, const RegistryChange& change) {
  using Kind = RegistryChange::Kind;
  using tweaks::OperationKind;
  bool named = false;
  ForEachOperation(page, [&](const tweaks::Operation& op) {
    const std::string key = CanonicalKey(Named(*op.key));
    // A created key is named when it lies at or above an operation's key, since it may be an
    // intermediate key made on the way down; a removed key must be exactly a key the page deletes.
    switch (change.kind) {
      case Kind::kKeyAdded:  // sets and creations make every missing key on the way
        named = named || ((op.kind == OperationKind::kSet || op.kind == OperationKind::kCreateKey) &&
                          AtOrBelow(key, change.key));
        break;
      case Kind::kKeyRemoved:
        named = named || (op.kind == OperationKind::kDeleteKey && key == change.key);
        break;
      // A value change is named by an operation on the same key that deletes the whole key or sets
      // or deletes that value; the operation's value name is lowered before it is compared with
      // the change's.
      default:
        named = named || (key == change.key &&
                          (op.kind == OperationKind::kDeleteKey ||
                           ((op.kind == OperationKind::kSet ||
                             op.kind == OperationKind::kDeleteValue) &&
                            Lower(std::string(op.valueName)) == change.valueName)));
    }
  });
  return named;
}

}  // namespace e2e
