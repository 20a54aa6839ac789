#pragma once
// settings.ini in the user data folder: the update switch, the messages already seen
// and the vendor's server addresses. The key updates are checked with is no setting:
// it is fixed when the game is built.
// An INI text read and written here, line by line: a UTF-8 BOM is skipped, a line
// whose first non-blank sign is ";" or "#" is a comment, and a write changes only the
// line of its key, so comments, unknown keys and lines the game does not understand
// stay as they were. A missing file reads as all defaults. A write replaces the file
// atomically and keeps its previous version as settings.ini.bak. A missing, damaged or
// folder-shaped file comes back from a sound .bak (what stood there kept as .damaged);
// a file that cannot be read is left alone and not written.

#include <QString>

namespace sumora {

class TPisarzPlikow;
class TCzytelnikPlikow;

enum class TSerwer {
  komunikaty,    // messages service
  aktualizacje,  // update service
  wiadomosci,    // news page
  inne_programy  // the vendor's other programs
};

class TUstawienia {
 public:
  explicit TUstawienia(QString plik);
  // Every write through this writer and every read through this reader; a test passes
  // ones that fail.
  TUstawienia(QString plik, TPisarzPlikow& pisarz);
  TUstawienia(QString plik, TPisarzPlikow& pisarz, TCzytelnikPlikow& czytelnik);
  const QString& Plik() const { return plik_; }
  // What the last failed write could not do: the file, the step and the cause.
  const QString& BladZapisu() const { return blad_; }
  // At start-up: a missing file or a damaged one or a folder in its place comes back
  // from a sound .bak; without one, what stands there is moved aside as .damaged. The
  // message for the player says what was done, names a file that cannot be read and
  // why, and lists the lines the game does not understand; empty when all is well.
  QString Przywroc();

  // [Aktualizacja] CzyPobieraj, default on.
  bool CzyPobieraj() const;
  bool ZapiszCzyPobieraj(bool wlaczone);
  // [Aktualizacja] BrakUprawnien: the last announced version the player was told needs
  // permissions to the program folder.
  QString BrakUprawnien() const;
  bool ZapiszBrakUprawnien(const QString& wersja);

  // [Komunikaty] Kom<nr>: 1 once message nr was shown, 0 when missing.
  int Komunikat(int nr) const;
  bool OznaczKomunikat(int nr);

  // [Serwery]: empty by default, and then no request is made.
  QString Adres(TSerwer serwer) const;
  bool ZapiszAdres(TSerwer serwer, const QString& adres);

 private:
  QString Czytaj(const QString& sekcja, const QString& klucz) const;
  bool Zapisz(const QString& sekcja, const QString& klucz, const QString& wartosc);
  QString plik_;
  TPisarzPlikow* pisarz_;
  TCzytelnikPlikow* czytelnik_;
  QString blad_;
};

}  // namespace sumora
