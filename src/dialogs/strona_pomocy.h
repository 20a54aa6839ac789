#pragma once
// Which help page a name from the command line opens.

#include <QString>
#include <filesystem>

namespace sumora {

inline constexpr const char* STRONA_STARTOWA = "wstep.html";

// The page that a name from the command line opens: the named file when it lies inside
// the folder (no absolute name, no "..", links followed), else the start page.
// An absolute path, or an empty one when even the start page is missing.
QString StronaPomocy(const std::filesystem::path& folder_pomocy, const QString& nazwa);

}  // namespace sumora
