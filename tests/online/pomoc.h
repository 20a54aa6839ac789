#pragma once
// Shared pieces of the online tests: the application object, archives, a scripted
// game window and a progress recorder.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "instalacja.h"
#include "podpis.h"
#include "uslugi_online.h"

namespace sumora::test {

// The one QApplication of the test program, made on first use.
void Aplikacja();
// A base that makes it before any member of a fixture (servers need its event loop).
struct TZAplikacja {
  TZAplikacja() { Aplikacja(); }
};

struct TWpisZip {
  QString nazwa;
  QByteArray dane;
  quint32 tryb_unix = 0;  // 0: no Unix attributes
};
// An archive with the entries stored uncompressed, in the given order.
QByteArray ZrobZip(const QList<TWpisZip>& wpisy);

QByteArray CzytajPlik(const QString& sciezka);
void ZapiszPlik(const QString& sciezka, const QByteArray& dane);
// Every file below a folder, relative, sorted.
QStringList PlikiW(const QString& folder);

// A throw-away vendor key pair, made when the tests run.
struct TKluczTestowy {
  TKluczTestowy();
  QString Publiczny() const { return QString::fromStdString(DoHex(para.publiczny)); }
  QString Podpis(const QByteArray& dane) const;
  // The signature of a release: the statement "SUMORA_FREE\n" + version + "\n" +
  // SHA-256 hex + "\n", built here on its own (not with the program's code).
  QString PodpisWydania(const QString& wersja, const QByteArray& archiwum,
                        const QString& produkt = QStringLiteral("SUMORA_FREE")) const;
  TParaKluczy para;
};
QByteArray TrescWydaniaTestowa(const QString& produkt, const QString& wersja, const QByteArray& archiwum);

// The game window as the online services see it: answers questions from a queue and
// records what it was shown and asked.
struct TOknoSkryptowe {
  std::deque<bool> odpowiedzi;
  bool zgoda_na_zamkniecie = true;
  QStringList pytania;
  QStringList komunikaty;
  int zamkniecia = 0;
  std::function<void()> przy_zamknieciu;
  TOknoDlaOnline Okno();
};

struct TPostepZapisany : TPostepAktualizacji {
  QStringList akcje;
  int maksimum = -1;
  int pozycja = -1;
  int najwieksza_pozycja = -1;
  int anuluj_po = -1;  // cancel once the bar reached this position
  void Akcja(const QString& t) override { akcje << t; }
  void Zakres(int m) override { maksimum = m; }
  void Pozycja(int p) override {
    pozycja = p;
    najwieksza_pozycja = std::max(najwieksza_pozycja, p);
  }
  bool Anulowano() override { return anuluj_po >= 0 && pozycja >= anuluj_po; }
  void MoznaAnulowac(bool) override {}
};

}  // namespace sumora::test
