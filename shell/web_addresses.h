// The web pages the program links to: the maker's and the product's. Full
// addresses with their scheme, so the shell always opens them in a browser
// and never runs a file of that name.
#pragma once

namespace shell::web {

inline constexpr const char* kMakerHome = "https://www.example.com";
inline constexpr const char* kMakerSupportText = "https://www.example.com/support";
inline constexpr const char* kMakerSupport = "https://www.example.com/support.html";
inline constexpr const char* kMakerProducts = "https://www.example.com/products.html";
inline constexpr const char* kProductHome = "https://www.example.com/dranwick/";

}  // namespace shell::web
