#pragma once
// settings.ini in the user data folder: the update switch, the messages already seen
// and the vendor's server addresses. The key updates are checked with is no setting:
// it is fixed when the game is built.
// A missing or unreadable file reads as all defaults. A write replaces the file
// atomically and keeps its previous version as settings.ini.bak; an unreadable file
// comes back from that copy when it is sound, and is otherwise moved aside as
// settings.ini.damaged, never lost.

#include <QString>

namespace sumora {

class TPisarzPlikow;

enum class TSerwer {
  komunikaty,    // messages service
  aktualizacje,  // update service
  wiadomosci,    // news page
  inne_programy  // the vendor's other programs
};

class TUstawienia {
 public:
  explicit TUstawienia(QString plik);
  // Every write through this writer; a test passes one that fails.
  TUstawienia(QString plik, TPisarzPlikow& pisarz);
  const QString& Plik() const { return plik_; }
  // What the last failed write could not do: the file, the step and the cause.
  const QString& BladZapisu() const { return blad_; }
  // An unreadable file comes back from its .bak when that copy is sound (the damaged
  // one kept as .damaged). The message for the player; empty when nothing was done.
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
  QString Czytaj(const QString& klucz) const;
  bool Zapisz(const QString& klucz, const QString* wartosc);
  QString plik_;
  TPisarzPlikow* pisarz_;
  QString blad_;
};

}  // namespace sumora
