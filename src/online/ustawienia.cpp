#include "ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cctype>

namespace sumora {

namespace {

constexpr qint64 kNajwiekszyPlik = 1024 * 1024;

QString KluczSerwera(TSerwer serwer) {
  switch (serwer) {
    case TSerwer::komunikaty: return QStringLiteral("Serwery/Komunikaty");
    case TSerwer::aktualizacje: return QStringLiteral("Serwery/Aktualizacje");
    case TSerwer::wiadomosci: return QStringLiteral("Serwery/Wiadomosci");
    case TSerwer::inne_programy: return QStringLiteral("Serwery/InneProgramy");
  }
  return {};
}

// Keeps an unreadable file for the user under a name not taken yet.
bool OdlozUszkodzony(const QString& plik) {
  QString cel = plik + ".damaged";
  for (int i = 1; QFileInfo::exists(cel); ++i) cel = plik + ".damaged" + QString::number(i);
  return QFile::rename(plik, cel);
}

// A file that QSettings would read only in part, or write back otherwise, counts as
// unreadable. Checked here because QSettings reports a format error only to the first
// reader of a file. Only ";" starts a comment, its blanks are spaces and tabs only, and
// a carriage return ends a line as well.
bool Czytelny(const QString& plik) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kNajwiekszyPlik) return false;
  const auto bialy = [](char c) { return c == ' ' || c == '\t'; };
  for (const QByteArray& surowa : f.readAll().replace('\r', '\n').split('\n')) {
    qsizetype od = 0, do_ = surowa.size();
    while (od < do_ && bialy(surowa[od])) ++od;
    while (do_ > od && bialy(surowa[do_ - 1])) --do_;
    const QByteArray linia = surowa.sliced(od, do_ - od);
    if (linia.isEmpty() || linia.startsWith(';')) continue;
    if (linia.startsWith('[')) {
      if (!linia.endsWith(']')) return false;
      continue;
    }
    const qsizetype rowna = linia.indexOf('=');
    if (rowna < 0) return false;
    // Keys as QSettings writes them: letters, digits, "-_.", its "%" escapes, and group
    // separators ("/" or "\\") between non-blank parts. Any other key it would write back
    // under another name (it trims keys and escapes other characters).
    const QByteArray klucz = linia.first(rowna).trimmed();
    bool po_separatorze = true;
    for (char c : klucz) {
      const bool separator = c == '/' || c == '\\';
      if (separator ? po_separatorze
                    : !(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '%'))
        return false;
      po_separatorze = separator;
    }
    if (po_separatorze) return false;
  }
  return true;
}

}  // namespace

TUstawienia::TUstawienia(QString plik) : plik_(std::move(plik)) {}

QString TUstawienia::Czytaj(const QString& klucz) const {
  if (!QFileInfo(plik_).isFile() || !Czytelny(plik_)) return {};
  QSettings s(plik_, QSettings::IniFormat);
  return s.value(klucz).toString();
}

bool TUstawienia::Zapisz(const QString& klucz, const QString* wartosc, bool najpierw_usun) {
  const QFileInfo info(plik_);
  if (info.exists()) {
    if (!(info.isFile() && Czytelny(plik_)) && !OdlozUszkodzony(plik_)) return false;
  } else {
    QDir().mkpath(info.absolutePath());
  }
  QSettings s(plik_, QSettings::IniFormat);
  if (najpierw_usun) s.remove(klucz);
  if (wartosc)
    s.setValue(klucz, *wartosc);
  else
    s.remove(klucz);
  s.sync();
  return s.status() == QSettings::NoError;
}

bool TUstawienia::CzyPobieraj() const {
  bool ok = false;
  const int wartosc = Czytaj(QStringLiteral("Aktualizacja/CzyPobieraj")).trimmed().toInt(&ok);
  return ok ? wartosc != 0 : true;
}

bool TUstawienia::ZapiszCzyPobieraj(bool wlaczone) {
  const QString wartosc = wlaczone ? QStringLiteral("1") : QStringLiteral("0");
  return Zapisz(QStringLiteral("Aktualizacja/CzyPobieraj"), &wartosc);
}

int TUstawienia::Komunikat(int nr) const {
  bool ok = false;
  const int wartosc = Czytaj(QStringLiteral("Komunikaty/Kom%1").arg(nr)).trimmed().toInt(&ok);
  return ok ? wartosc : 0;
}

bool TUstawienia::OznaczKomunikat(int nr) {
  const QString jeden = QStringLiteral("1");
  return Zapisz(QStringLiteral("Komunikaty/Kom%1").arg(nr), &jeden, true);
}

QString TUstawienia::Adres(TSerwer serwer) const { return Czytaj(KluczSerwera(serwer)).trimmed(); }

bool TUstawienia::ZapiszAdres(TSerwer serwer, const QString& adres) {
  return Zapisz(KluczSerwera(serwer), &adres);
}

QString TUstawienia::BrakUprawnien() const {
  return Czytaj(QStringLiteral("Aktualizacja/BrakUprawnien")).trimmed();
}

bool TUstawienia::ZapiszBrakUprawnien(const QString& wersja) {
  const QString w = wersja.trimmed();
  return Zapisz(QStringLiteral("Aktualizacja/BrakUprawnien"), &w);
}

}  // namespace sumora
