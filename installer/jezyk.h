// The language file of the installer: one INI section, texts with "<BR>" line breaks.
#pragma once
#include <QHash>
#include <QString>

namespace instalator {

class TPlikJezyka {
 public:
  // Reads section `sekcja` of the UTF-8 file; false when the file cannot be read.
  bool Wczytaj(const QString& plik, const QString& sekcja = QStringLiteral("PL"));
  // The value with every "<BR>" turned into a line break; empty when missing.
  QString Tekst(const QString& klucz) const;
  // The value as written.
  QString Surowy(const QString& klucz) const;

 private:
  QHash<QString, QString> wartosci_;
};

}  // namespace instalator
