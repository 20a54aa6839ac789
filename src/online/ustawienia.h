#pragma once
// settings.ini in the user data folder: the update switch, the messages already seen
// and the vendor's server addresses. The key updates are checked with is no setting:
// it is fixed when the game is built.
// A missing or unreadable file reads as all defaults; a write never loses an unreadable
// file (it is moved aside as settings.ini.damaged first) and replaces the file atomically.

#include <QString>

namespace sumora {

enum class TSerwer {
  komunikaty,    // messages service
  aktualizacje,  // update service
  wiadomosci,    // news page
  inne_programy  // the vendor's other programs
};

class TUstawienia {
 public:
  explicit TUstawienia(QString plik);
  const QString& Plik() const { return plik_; }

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
  bool Zapisz(const QString& klucz, const QString* wartosc, bool najpierw_usun = false);
  QString plik_;
};

}  // namespace sumora
