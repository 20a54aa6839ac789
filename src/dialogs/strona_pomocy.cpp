/*
 * Resolves a command-line name to a help page under the canonical help folder, falling back to the
 * start page, or to an empty string when the start page is missing too.
 */
#include "strona_pomocy.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace sumora {

namespace {

bool WewnatrzFolderu(const fs::path& folder, const fs::path& plik) {
  const auto [f, p] = std::mismatch(folder.begin(), folder.end(), plik.begin(), plik.end());
  return f == folder.end() && p != plik.end();
}

QString Sciezka(const fs::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

QString StronaPomocy(const fs::path& folder_pomocy, const QString& nazwa) {
  std::error_code ec;
  const fs::path folder = fs::canonical(folder_pomocy, ec);
  if (ec) return {};
  const fs::path start = folder / STRONA_STARTOWA;
  const QString strona_startowa = fs::is_regular_file(start, ec) ? Sciezka(start) : QString();
  if (nazwa.isEmpty()) return strona_startowa;
  const fs::path wzgledna(nazwa.toStdString());
  if (wzgledna.has_root_path() ||
      std::any_of(wzgledna.begin(), wzgledna.end(), [](const fs::path& c) { return c == ".."; }))
    return strona_startowa;
  const fs::path plik = fs::canonical(folder / wzgledna, ec);
  if (ec || !WewnatrzFolderu(folder, plik) || !fs::is_regular_file(plik, ec)) return strona_startowa;
  return Sciezka(plik);
}

}  // namespace sumora
