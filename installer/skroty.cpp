/*
 * Builds a desktop entry's text from a program, its arguments, a name and an optional icon, and
 * writes it as an executable file. ArgumentExec quotes each Exec argument, TrescSkrotu joins them
 * and escapes every value, and UtworzSkrot writes the text through QSaveFile before setting
 * permissions.
 */
#include "skroty.h"

#include <QFile>
#include <QSaveFile>

namespace instalator {

namespace {

// Escapes of a string value: a backslash doubles, control characters are written out.
QString WartoscTekstowa(QString s) {
  // The backslash goes first; done later, it would double the backslashes the other replacements
  // add.
  s.replace('\\', QStringLiteral("\\\\"));
  s.replace('\n', QStringLiteral("\\n"));
  s.replace('\t', QStringLiteral("\\t"));
  s.replace('\r', QStringLiteral("\\r"));
  return s;
}

}  // namespace

QString ArgumentExec(const QString& argument) {
  static const QString zarezerwowane = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=");
  QString a = argument;
  // A percent sign starts a field code in Exec, so a literal one becomes %%: 50% gives 50%%, which
  // still needs no quotes.
  a.replace('%', QStringLiteral("%%"));
  // An empty argument is written as "" so it still counts as one argument.
  bool cytuj = a.isEmpty();
  for (QChar c : a) cytuj = cytuj || zarezerwowane.contains(c);
  if (!cytuj) return a;
  QString wynik = QStringLiteral("\"");
  for (QChar c : a) {
    // Inside the quotes these four characters get a backslash: a"b becomes "a\"b".
    if (c == '"' || c == '`' || c == '$' || c == '\\') wynik += '\\';
    wynik += c;
  }
  return wynik + '"';
}

QString TrescSkrotu(const QString& program, const QString& folder_roboczy, const QString& nazwa,
                    const QString& ikona, const QStringList& argumenty) {
  QString exec = ArgumentExec(program);
  for (const QString& a : argumenty) exec += ' ' + ArgumentExec(a);
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Version=1.0\n"
             "Name=%1\n"
             "%4"
             "Exec=%2\n"
             "Path=%3\n"
             "Terminal=false\n"
             "Categories=Game;LogicGame;\n")
      .arg(WartoscTekstowa(nazwa), WartoscTekstowa(exec), WartoscTekstowa(folder_roboczy),
           ikona.isEmpty() ? QString() : "Icon=" + WartoscTekstowa(ikona) + "\n");
}

bool UtworzSkrot(const QString& program, const QString& plik_skrotu, const QString& folder_roboczy,
                 const QString& nazwa, const QString& ikona, const QStringList& argumenty) {
  QSaveFile f(plik_skrotu);
  // QSaveFile writes to a temporary file that commit renames over plik_skrotu, so a failed write
  // leaves an old shortcut as it was.
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(TrescSkrotu(program, folder_roboczy, nazwa, ikona, argumenty).toUtf8());
  if (!f.commit()) return false;
  return QFile::setPermissions(plik_skrotu, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther);
}

}  // namespace instalator
