/*
 * Loads one INI section of a UTF-8 language file into a map with lowercase keys, then serves each
 * value as written or with "<br>" turned into line breaks. Wczytaj must run first, and each call
 * drops what the previous call read.
 */
#include "jezyk.h"

#include <QFile>
#include <QRegularExpression>

namespace instalator {

bool TPlikJezyka::Wczytaj(const QString& plik, const QString& sekcja) {
  wartosci_.clear();
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QString tresc = QString::fromUtf8(f.readAll());
  // Drops a leading byte-order mark so that a section header on the first line still starts with
  // "[".
  if (tresc.startsWith(QChar(0xFEFF))) tresc.remove(0, 1);
  bool w_sekcji = false;
  for (QString wiersz : tresc.split('\n')) {
    wiersz = wiersz.trimmed();
    if (wiersz.isEmpty() || wiersz.startsWith(';')) continue;
    if (wiersz.startsWith('[') && wiersz.endsWith(']')) {
      w_sekcji = wiersz.mid(1, wiersz.size() - 2).trimmed().compare(sekcja, Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype rowna = wiersz.indexOf('=');
    // Skips lines outside the wanted section, lines without "=", and lines with an empty key such
    // as "=abc".
    if (!w_sekcji || rowna <= 0) continue;
    const QString klucz = wiersz.left(rowna).trimmed().toLower();
    // With a duplicate key the first value wins, even when the same section appears twice.
    if (!wartosci_.contains(klucz)) wartosci_.insert(klucz, wiersz.mid(rowna + 1).trimmed());
  }
  return true;
}

QString TPlikJezyka::Surowy(const QString& klucz) const {
  return wartosci_.value(klucz.toLower());
}

QString TPlikJezyka::Tekst(const QString& klucz) const {
  static const QRegularExpression br(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
  return Surowy(klucz).replace(br, QStringLiteral("\n"));
}

}  // namespace instalator
