// The catalogue's pages as the end-to-end driver finds them in the running
// program: the tree node that shows each, the list that holds its rows, the
// part of the registry the catalogue touches, and which changes a page's
// tweaks may make.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "e2e/registry_snapshot.h"

namespace e2e {

// The texts of the tree nodes from a root down to the page's node.
std::vector<std::string> PageTreePath(std::size_t page);
// The window text of the page's list: "LstHome(1)", ...
std::string PageListName(std::size_t page);

// Every key the catalogue names, each with its subtree, and the key above
// each, whose values and subkey names show a write that went one level astray.
SnapshotScope CatalogueScope();

// Whether a change lies in a value or key that one of the page's tweaks names
// in its on or off list: a value set or deleted there, a key created on the
// way to one of its keys, or a key it deletes, with that key's values.
bool NamedByPage(std::size_t page, const RegistryChange& change);

}  // namespace e2e
