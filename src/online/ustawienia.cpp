#include "ustawienia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QVariant>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <optional>

#include "dokument.h"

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

// A key or section name as QSettings writes it: letters, digits, "-_.", its "%"
// escapes, and group separators ("/" or "\\") between non-blank parts. Any other name it
// would write back under another one (it trims names and escapes other characters).
bool NazwaJakQt(const QByteArray& nazwa) {
  bool po_separatorze = true;
  for (char c : nazwa) {
    const bool separator = c == '/' || c == '\\';
    if (separator ? po_separatorze
                  : !(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '%'))
      return false;
    po_separatorze = separator;
  }
  return !po_separatorze;
}

// A text that QSettings would read only in part, or write back otherwise, counts as
// unreadable. Checked here because QSettings reports a format error only to the first
// reader of a file. Only ";" starts a comment, its blanks are spaces and tabs only, and
// a carriage return ends a line as well.
bool CzytelnyTekst(std::string_view tekst) {
  if (tekst.size() > static_cast<std::size_t>(kNajwiekszyPlik)) return false;
  const auto bialy = [](char c) { return c == ' ' || c == '\t'; };
  QByteArray caly(tekst.data(), static_cast<qsizetype>(tekst.size()));
  for (const QByteArray& surowa : caly.replace('\r', '\n').split('\n')) {
    qsizetype od = 0, do_ = surowa.size();
    while (od < do_ && bialy(surowa[od])) ++od;
    while (do_ > od && bialy(surowa[do_ - 1])) --do_;
    const QByteArray linia = surowa.sliced(od, do_ - od);
    if (linia.isEmpty() || linia.startsWith(';')) continue;
    if (linia.startsWith('[')) {
      if (!linia.endsWith(']') || !NazwaJakQt(linia.sliced(1, linia.size() - 2))) return false;
      continue;
    }
    const qsizetype rowna = linia.indexOf('=');
    if (rowna < 0 || !NazwaJakQt(linia.first(rowna).trimmed())) return false;
  }
  return true;
}

bool Czytelny(const QString& plik) {
  const std::optional<std::string> tekst = CzytajCalyPlik(plik.toStdString());
  return tekst && CzytelnyTekst(*tekst);
}

// QSettings reads a file again only when its size or its modification time (in ms)
// changed: a version of the same size written within the same clock tick would go
// unseen. This writer makes each new version later than the file it replaces before
// the rename puts it in place.
class TPisarzPozniejszy : public TPisarzPlikow {
 public:
  explicit TPisarzPozniejszy(TPisarzPlikow& p) : p_(p) {}
  int Otworz(const char* plik) override { return p_.Otworz(plik); }
  long Pisz(int fd, const char* dane, std::size_t ile) override { return p_.Pisz(fd, dane, ile); }
  int NaDysk(int fd) override { return p_.NaDysk(fd); }
  int Zamknij(int fd) override { return p_.Zamknij(fd); }
  int FolderNaDysk(const char* folder) override { return p_.FolderNaDysk(folder); }
  int ZmienNazwe(const char* z, const char* na) override {
    namespace fs = std::filesystem;
    using std::chrono::milliseconds;
    const auto ms = [](fs::file_time_type t) { return std::chrono::floor<milliseconds>(t.time_since_epoch()); };
    std::error_code ec, ec2;
    const auto stary = fs::last_write_time(na, ec), nowy = fs::last_write_time(z, ec2);
    if (!ec && !ec2 && ms(nowy) <= ms(stary)) fs::last_write_time(z, fs::file_time_type(ms(stary) + milliseconds(1)), ec);
    return p_.ZmienNazwe(z, na);
  }

 private:
  TPisarzPlikow& p_;
};

constexpr char kHex[] = "0123456789ABCDEF";

// A key or section name as QSettings writes it: "/" as "\\", other signs as %XX.
void DopiszKlucz(QByteArray& wynik, const QString& klucz) {
  for (const QChar c : klucz) {
    const char16_t z = c.unicode();
    if (z == '/') {
      wynik += '\\';
    } else if ((z < 0x80 && std::isalnum(static_cast<unsigned char>(z))) || z == '_' || z == '-' || z == '.') {
      wynik += static_cast<char>(z);
    } else if (z <= 0xFF) {
      wynik += '%';
      wynik += kHex[z / 16];
      wynik += kHex[z % 16];
    } else {
      wynik += "%U";
      for (int k = 12; k >= 0; k -= 4) wynik += kHex[(z >> k) & 0xF];
    }
  }
}

// A text value as QSettings writes it, so that QSettings reads it back the same.
void DopiszTekst(QByteArray& wynik, const QString& tekst) {
  const qsizetype start = wynik.size();
  bool cudzyslow = false, hex_dalej = false;
  for (const QChar c : tekst) {
    const char16_t z = c.unicode();
    if (z == ';' || z == ',' || z == '=') cudzyslow = true;
    const bool cyfra_hex = z < 0x80 && std::isxdigit(static_cast<unsigned char>(z));
    if (hex_dalej && cyfra_hex) {
      wynik += "\\x";
      wynik += QByteArray::number(static_cast<int>(z), 16);
      continue;
    }
    hex_dalej = false;
    if (z == '"' || z == '\\') {
      wynik += '\\';
      wynik += static_cast<char>(z);
    } else if (z < 0x20 || z == 0x7F) {
      wynik += "\\x";
      wynik += QByteArray::number(static_cast<int>(z), 16);
      hex_dalej = true;
    } else {
      wynik += QString(c).toUtf8();
    }
  }
  if (cudzyslow || (wynik.size() > start && (wynik.at(start) == ' ' || wynik.back() == ' '))) {
    wynik.insert(start, '"');
    wynik += '"';
  }
}

void DopiszWartosc(QByteArray& wynik, const QVariant& w) {
  if (w.typeId() == QMetaType::QStringList) {
    const QStringList lista = w.toStringList();
    for (qsizetype k = 0; k < lista.size(); ++k) {
      if (k) wynik += ", ";
      DopiszTekst(wynik, lista[k]);
    }
    return;
  }
  const QString tekst = w.toString();
  DopiszTekst(wynik, tekst.startsWith('@') ? "@" + tekst : tekst);
}

// The whole file: sections in order, [General] first, keys in order.
QByteArray TekstIni(const QMap<QString, QVariant>& wartosci) {
  QMap<QString, QMap<QString, QVariant>> sekcje;
  for (auto w = wartosci.cbegin(); w != wartosci.cend(); ++w) {
    const qsizetype ukosnik = w.key().indexOf('/');
    if (ukosnik < 0) sekcje[QString()][w.key()] = w.value();
    else sekcje[w.key().left(ukosnik)][w.key().mid(ukosnik + 1)] = w.value();
  }
  QByteArray tekst;
  for (auto s = sekcje.cbegin(); s != sekcje.cend(); ++s) {
    if (!tekst.isEmpty()) tekst += '\n';
    tekst += '[';
    if (s.key().isEmpty()) tekst += "General";
    else DopiszKlucz(tekst, s.key());
    tekst += "]\n";
    for (auto k = s.value().cbegin(); k != s.value().cend(); ++k) {
      DopiszKlucz(tekst, k.key());
      tekst += '=';
      DopiszWartosc(tekst, k.value());
      tekst += '\n';
    }
  }
  return tekst;
}

}  // namespace

TUstawienia::TUstawienia(QString plik) : TUstawienia(std::move(plik), PisarzSystemowy()) {}

TUstawienia::TUstawienia(QString plik, TPisarzPlikow& pisarz) : plik_(std::move(plik)), pisarz_(&pisarz) {}

QString TUstawienia::Czytaj(const QString& klucz) const {
  if (!QFileInfo(plik_).isFile() || !Czytelny(plik_)) return {};
  QSettings s(plik_, QSettings::IniFormat);
  return s.value(klucz).toString();
}

QString TUstawienia::Przywroc() {
  const QFileInfo info(plik_);
  if (!info.isFile() || Czytelny(plik_)) return {};
  bool przywrocono = false;
  if (!PrzywrocZKopii(plik_.toStdString(), CzytelnyTekst, *pisarz_, przywrocono).ok() || !przywrocono) return {};
  return QString::fromUtf8("Plik ustawień ") + plik_ +
         QString::fromUtf8(" był uszkodzony.\r\nPrzywrócono jego ostatnią dobrą kopię z pliku ") + plik_ +
         QString::fromUtf8(".bak; przepadła najwyżej ostatnia zmiana.\r\nUszkodzony plik zachowano jako ") + plik_ +
         ".damaged.";
}

bool TUstawienia::Zapisz(const QString& klucz, const QString* wartosc) {
  blad_.clear();
  const QFileInfo info(plik_);
  if (info.exists() && !(info.isFile() && Czytelny(plik_)) && Przywroc().isEmpty() && !OdlozUszkodzony(plik_)) {
    blad_ = plik_ + QString::fromUtf8(": nie można odłożyć uszkodzonego pliku");
    return false;
  }
  QMap<QString, QVariant> wartosci;
  if (QFileInfo(plik_).isFile()) {
    const QSettings s(plik_, QSettings::IniFormat);
    for (const QString& k : s.allKeys()) wartosci[k] = s.value(k);
  }
  if (wartosc)
    wartosci[klucz] = *wartosc;
  else
    wartosci.remove(klucz);
  const QFileInfo folder(info.absolutePath());
  if (!QDir().mkpath(folder.absoluteFilePath())) {
    blad_ = QString::fromUtf8("Nie można utworzyć folderu ") + folder.absoluteFilePath() +
            (folder.exists() ? QString::fromUtf8(": w jego miejscu jest plik.") : QString("."));
    return false;
  }
  const QByteArray tekst = TekstIni(wartosci);
  TPisarzPozniejszy pisarz(*pisarz_);
  const TStatus s = ZapiszPlikAtomowo(plik_.toStdString(), std::string_view(tekst.constData(), tekst.size()),
                                      pisarz, CzytelnyTekst);
  if (!s.ok()) blad_ = QString::fromStdString(s.opis);
  return s.ok();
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
  return Zapisz(QStringLiteral("Komunikaty/Kom%1").arg(nr), &jeden);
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
