#pragma once
// An INI text kept line by line, so that a change touches only the line of its key.
// Sections in square brackets, "key=value" lines, comments starting with ";" or "#",
// blank lines. Lines of any other shape stay as they are and are listed. A value in
// double quotes may hold escapes (\\, \", \xHH, \n, \r, \t); any other value is taken
// as written, blanks around it trimmed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace sumora {

class TPlikIni {
 public:
  explicit TPlikIni(const QByteArray& tekst = {});

  // The value of the last line of that key in that section; nothing when there is none.
  bool Wartosc(const QString& sekcja, const QString& klucz, QString& wartosc) const;
  // Sets the value on the key's last line; a new key goes among its section's keys in
  // name order, a new section at the end.
  void Ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc);
  QByteArray Tekst() const;

  struct TZlaLinia {
    int numer;  // from 1
    QByteArray tekst;
  };
  const std::vector<TZlaLinia>& ZleLinie() const { return zle_; }

 private:
  enum class TRodzaj { inna, sekcja, klucz, zla };
  struct TLinia {
    QByteArray surowa;  // as written, without the line end
    TRodzaj rodzaj;
    QString sekcja;  // the section the line lies in (of a header: its own)
    QString klucz;
    QString wartosc;
  };
  static TLinia Czytaj(const QByteArray& surowa, const QString& sekcja);

  QByteArray bom_;
  QByteArray koniec_linii_ = "\n";
  std::vector<TLinia> linie_;
  std::vector<TZlaLinia> zle_;
};

}  // namespace sumora
