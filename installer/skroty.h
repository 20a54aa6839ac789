// Shortcuts as desktop entry files (.desktop).
#pragma once
#include <QString>
#include <QStringList>

namespace instalator {

// One argument of an Exec line, quoted when it needs to be, as the desktop entry format wants it.
QString ArgumentExec(const QString& argument);

// The text of a desktop entry that starts `program` with `argumenty` in `folder_roboczy`;
// `ikona` is an absolute picture path, left out when empty.
QString TrescSkrotu(const QString& program, const QString& folder_roboczy, const QString& nazwa,
                    const QString& ikona = {}, const QStringList& argumenty = {});

// Writes the entry to `plik_skrotu` (replacing it) and marks it executable.
bool UtworzSkrot(const QString& program, const QString& plik_skrotu, const QString& folder_roboczy,
                 const QString& nazwa, const QString& ikona = {}, const QStringList& argumenty = {});

}  // namespace instalator
