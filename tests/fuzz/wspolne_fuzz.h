#pragma once
// What the fuzz programs share: the check that ends a run, a scratch folder, and inputs
// made of several files.

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace sumora::fuzz {

// A broken property ends the run as a crash would, in the fuzzer and in the replay alike.
inline void Wymagaj(bool warunek) {
  if (!warunek) __builtin_trap();
}

// A new folder under the temporary folder, made on first use and kept for the run.
inline std::filesystem::path NowyFolder(const char* przedrostek) {
  std::string wzor = (std::filesystem::temp_directory_path() / (std::string(przedrostek) + "-XXXXXX")).string();
  if (!mkdtemp(wzor.data())) abort();
  return std::filesystem::path(wzor);
}

// The texts of N files, separated in the input by lines "@@"; missing ones are empty.
template <std::size_t N>
std::array<std::string_view, N> RozdzielPliki(std::string_view tekst) {
  std::array<std::string_view, N> pliki{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto koniec = tekst.find("\n@@\n");
    pliki[i] = tekst.substr(0, koniec);
    tekst = koniec == std::string_view::npos ? std::string_view() : tekst.substr(koniec + 4);
  }
  return pliki;
}

}  // namespace sumora::fuzz
