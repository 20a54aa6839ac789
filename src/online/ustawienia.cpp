/*
 * TUstawienia reads and writes single keys of settings.ini through an injected reader and writer.
 * Every read opens the file afresh, and damaged text counts as no value, so the getters fall back
 * to their defaults. Przywroc repairs a missing, damaged or non-file settings file from its .bak,
 * or moves the bad one aside, and returns a message for the player. Zapisz runs the same repair
 * first when it is needed. It then changes one key through TPlikIni and hands the text to
 * ZapiszPlikAtomowo. A failed write leaves its reason in blad_.
 */
#include "ustawienia.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "dokument.h"
#include "plik_ini.h"

namespace sumora {

namespace {

namespace fs = std::filesystem;

// One MiB; a larger text is treated as damage by Zdrowy.
constexpr std::size_t kNajwiekszyPlik = 1024 * 1024;
// Example: with 7 unreadable lines, the first 5 are listed, followed by "(i jeszcze 2)".
constexpr int kWymienioneLinie = 5;

const QString kAktualizacja = QStringLiteral("Aktualizacja");
const QString kKomunikaty = QStringLiteral("Komunikaty");
const QString kSerwery = QStringLiteral("Serwery");

QString KluczSerwera(TSerwer serwer) {
  switch (serwer) {
    case TSerwer::komunikaty: return QStringLiteral("Komunikaty");
    case TSerwer::aktualizacje: return QStringLiteral("Aktualizacje");
    case TSerwer::wiadomosci: return QStringLiteral("Wiadomosci");
    case TSerwer::inne_programy: return QStringLiteral("InneProgramy");
  }
  // Reached only for a value outside the enum; an empty key then matches nothing.
  return {};
}

// A text of a settings file; a NUL or a size no settings file has is damage (a file
// cut by a crash, or something else written in its place).
bool Zdrowy(std::string_view tekst) {
  return tekst.size() <= kNajwiekszyPlik && tekst.find('\0') == std::string_view::npos;
}

fs::path Sciezka(const QString& plik) { return fs::path(plik.toStdString()); }

QString Bak(const QString& plik) { return plik + ".bak"; }

// A missing or unreadable .bak counts as having no usable copy.
bool ZdrowaKopia(const QString& plik) {
  const std::optional<std::string> kopia = CzytajCalyPlik(Sciezka(Bak(plik)));
  return kopia && Zdrowy(*kopia);
}

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

QString ZleLinie(const QString& plik, const TPlikIni& ini) {
  const auto& zle = ini.ZleLinie();
  if (zle.empty()) return {};
  QString t = QString::fromUtf8("Plik ustawień ") + plik + QString::fromUtf8(" ma wiersze, których gra nie rozumie:");
  for (std::size_t i = 0; i < zle.size() && i < kWymienioneLinie; ++i)
    t += QString::fromUtf8("\r\nwiersz %1: %2").arg(zle[i].numer).arg(QString::fromUtf8(zle[i].tekst.trimmed()));
  if (zle.size() > kWymienioneLinie)
    t += QString::fromUtf8("\r\n(i jeszcze %1)").arg(zle.size() - kWymienioneLinie);
  return t + QString::fromUtf8("\r\nPozostałe ustawienia są używane, a te wiersze zostają w pliku bez zmian.");
}

}  // namespace

TUstawienia::TUstawienia(QString plik) : TUstawienia(std::move(plik), PisarzSystemowy()) {}

TUstawienia::TUstawienia(QString plik, TPisarzPlikow& pisarz)
    : TUstawienia(std::move(plik), pisarz, CzytelnikSystemowy()) {}

TUstawienia::TUstawienia(QString plik, TPisarzPlikow& pisarz, TCzytelnikPlikow& czytelnik)
    : plik_(std::move(plik)), pisarz_(&pisarz), czytelnik_(&czytelnik) {}

QString TUstawienia::Czytaj(const QString& sekcja, const QString& klucz) const {
  const TOdczytPliku o = czytelnik_->Czytaj(Sciezka(plik_));
  // Any state but an opened, sound file gives an empty value, so each getter uses its default.
  if (o.stan != plik_otwarty || !Zdrowy(o.tekst)) return {};
  QString wartosc;
  TPlikIni(QByteArray::fromStdString(o.tekst)).Wartosc(sekcja, klucz, wartosc);
  return wartosc;
}

QString TUstawienia::Przywroc() {
  const TOdczytPliku o = czytelnik_->Czytaj(Sciezka(plik_));
  // A file that exists but cannot be read is never restored over or written.
  if (o.stan == plik_nieczytelny)
    return Tekst(OpisNieczytelnego(Sciezka(plik_), o.blad)) +
           QString::fromUtf8(".\r\nPlik zostaje bez zmian; ustawienia nie będą zapisywane.");
  // A sound file needs no repair; the player hears only about lines the parser rejected.
  if (o.stan == plik_otwarty && Zdrowy(o.tekst)) return ZleLinie(plik_, TPlikIni(QByteArray::fromStdString(o.tekst)));
  // A missing file with no good copy is a first start: nothing to report, and the defaults apply.
  if (o.stan == plik_brak && !ZdrowaKopia(plik_)) return {};

  const QString co = o.stan == plik_brak      ? QString::fromUtf8("nie istniał")
                     : o.stan == plik_nie_plik ? QString::fromUtf8("nie był plikiem (w jego miejscu jest folder lub urządzenie)")
                                               : QString::fromUtf8("był uszkodzony");
  QString t = QString::fromUtf8("Plik ustawień ") + plik_ + " " + co + ".";
  fs::path gdzie;
  // The date shown is the .bak's modification time, read before PrzywrocZKopii runs.
  if (ZdrowaKopia(plik_)) {
    const QString data = QFileInfo(Bak(plik_)).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    bool przywrocono = false;
    // Zdrowy tells the restore which copy text is acceptable; `gdzie` receives where the displaced
    // content was kept.
    const TStatus s = PrzywrocZKopii(Sciezka(plik_), Zdrowy, *pisarz_, przywrocono, &gdzie);
    if (!s.ok()) return t + QString::fromUtf8("\r\nNie udało się przywrócić jego kopii: ") + Tekst(s.opis);
    t += QString::fromUtf8("\r\nPrzywrócono go z kopii ") + Bak(plik_) + QString::fromUtf8(" z dnia ") + data + ".";
  } else if (const TStatus s = OdlozUszkodzony(Sciezka(plik_), &gdzie); !s.ok()) {
    return t + "\r\n" + Tekst(s.opis);
  } else {
    t += QString::fromUtf8("\r\nNie ma jego dobrej kopii: ustawienia mają wartości domyślne.");
  }
  if (!gdzie.empty()) t += QString::fromUtf8("\r\nTo, co tam było, zachowano jako ") + Tekst(gdzie.string()) + ".";
  // The file is read again so that lines the restored copy cannot be understood in are listed too.
  const TOdczytPliku po = czytelnik_->Czytaj(Sciezka(plik_));
  if (po.stan == plik_otwarty) {
    const QString zle = ZleLinie(plik_, TPlikIni(QByteArray::fromStdString(po.tekst)));
    if (!zle.isEmpty()) t += "\r\n\r\n" + zle;
  }
  return t;
}

bool TUstawienia::Zapisz(const QString& sekcja, const QString& klucz, const QString& wartosc) {
  blad_.clear();
  TOdczytPliku o = czytelnik_->Czytaj(Sciezka(plik_));
  // Repair is needed when the file is neither unreadable nor sound, and it either exists in a bad
  // form or is missing with a good .bak. Example: a missing file with no .bak is written fresh;
  // with a sound .bak it is restored first, so its other keys survive.
  if (o.stan != plik_nieczytelny && !(o.stan == plik_otwarty && Zdrowy(o.tekst)) &&
      (o.stan != plik_brak || ZdrowaKopia(plik_))) {
    Przywroc();
    o = czytelnik_->Czytaj(Sciezka(plik_));
  }
  if (o.stan == plik_nieczytelny) {
    blad_ = Tekst(OpisNieczytelnego(Sciezka(plik_), o.blad));
    return false;
  }
  // Still damaged after repair, because moving it aside failed: writing now would lose what stands
  // there.
  if (o.stan != plik_brak && !(o.stan == plik_otwarty && Zdrowy(o.tekst))) {
    blad_ = plik_ + QString::fromUtf8(": nie można odłożyć uszkodzonego pliku");
    return false;
  }
  const QFileInfo folder(QFileInfo(plik_).absolutePath());
  // mkpath succeeds for an existing folder and fails when a file holds the folder's name; the
  // message tells these apart.
  if (!QDir().mkpath(folder.absoluteFilePath())) {
    blad_ = QString::fromUtf8("Nie można utworzyć folderu ") + folder.absoluteFilePath() +
            (folder.exists() ? QString::fromUtf8(": w jego miejscu jest plik.") : QString("."));
    return false;
  }
  TPlikIni ini(QByteArray::fromStdString(o.tekst));
  // TPlikIni changes or adds only this key's line; comments and unknown lines are written back
  // unchanged.
  ini.Ustaw(sekcja, klucz, wartosc);
  const QByteArray tekst = ini.Tekst();
  const TStatus s = ZapiszPlikAtomowo(Sciezka(plik_), std::string_view(tekst.constData(), tekst.size()),
                                      *pisarz_, Zdrowy);
  if (!s.ok()) blad_ = Tekst(s.opis);
  return s.ok();
}

bool TUstawienia::CzyPobieraj() const {
  bool ok = false;
  const int wartosc = Czytaj(kAktualizacja, QStringLiteral("CzyPobieraj")).trimmed().toInt(&ok);
  // Example: "0" gives false and "2" gives true; an empty or non-numeric value fails toInt and
  // gives the default, true.
  return ok ? wartosc != 0 : true;
}

bool TUstawienia::ZapiszCzyPobieraj(bool wlaczone) {
  return Zapisz(kAktualizacja, QStringLiteral("CzyPobieraj"), wlaczone ? QStringLiteral("1") : QStringLiteral("0"));
}

int TUstawienia::Komunikat(int nr) const {
  bool ok = false;
  const int wartosc = Czytaj(kKomunikaty, QStringLiteral("Kom%1").arg(nr)).trimmed().toInt(&ok);
  // A missing or non-numeric value reads as 0, meaning the message was not shown.
  return ok ? wartosc : 0;
}

bool TUstawienia::OznaczKomunikat(int nr) {
  return Zapisz(kKomunikaty, QStringLiteral("Kom%1").arg(nr), QStringLiteral("1"));
}

// Blanks around the address in the file are ignored; an empty result means no request is made.
QString TUstawienia::Adres(TSerwer serwer) const { return Czytaj(kSerwery, KluczSerwera(serwer)).trimmed(); }

bool TUstawienia::ZapiszAdres(TSerwer serwer, const QString& adres) {
  return Zapisz(kSerwery, KluczSerwera(serwer), adres);
}

QString TUstawienia::BrakUprawnien() const { return Czytaj(kAktualizacja, QStringLiteral("BrakUprawnien")).trimmed(); }

bool TUstawienia::ZapiszBrakUprawnien(const QString& wersja) {
  // The value is stored trimmed so it matches the trimmed announced version compared against it in
  // TSerwisOnline.
  return Zapisz(kAktualizacja, QStringLiteral("BrakUprawnien"), wersja.trimmed());
}

}  // namespace sumora
