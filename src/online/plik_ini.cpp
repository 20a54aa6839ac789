/*
 * Keeps every line of an INI text with its raw bytes, its kind and the section it lies in, so
 * writing back reproduces untouched lines byte for byte. The constructor strips and remembers a
 * leading BOM and the line end, and Czytaj classifies each line. Lookups and changes scan the line
 * list from the end, so the last of duplicate keys is the one used.
 */
#include "plik_ini.h"

#include <cctype>

namespace sumora {

namespace {

const QByteArray kBom = "\xEF\xBB\xBF";

QString Odkoduj(const QByteArray& w) {
  // Only a value that both starts and ends with a double quote is unescaped.
  if (w.size() < 2 || !w.startsWith('"') || !w.endsWith('"')) return QString::fromUtf8(w);
  const QByteArray srodek = w.sliced(1, w.size() - 2);
  QByteArray wynik;
  for (qsizetype i = 0; i < srodek.size(); ++i) {
    const char z = srodek[i];
    // A backslash at the very end of the quoted text stays literal.
    if (z != '\\' || i + 1 == srodek.size()) {
      wynik += z;
      continue;
    }
    const char n = srodek[++i];
    if (n == 'n') wynik += '\n';
    else if (n == 'r') wynik += '\r';
    else if (n == 't') wynik += '\t';
    else if (n == 'x') {
      // Up to two hex digits are taken: \x09 gives a tab, \x4 the byte 4.
      int kod = 0, cyfry = 0;
      while (cyfry < 2 && i + 1 < srodek.size() && std::isxdigit(static_cast<unsigned char>(srodek[i + 1]))) {
        kod = kod * 16 + QByteArray(1, srodek[++i]).toInt(nullptr, 16);
        ++cyfry;
      }
      wynik += static_cast<char>(kod);
    } else {
      wynik += n;
    }
  }
  return QString::fromUtf8(wynik);
}

// Plain when it reads back as written; in quotes with escapes otherwise.
QByteArray Zakoduj(const QString& wartosc) {
  const QByteArray w = wartosc.toUtf8();
  // A value with blanks at either end, a leading quote or a control byte would not read back
  // unchanged, so it is quoted.
  bool zwykla = w.trimmed() == w && !w.startsWith('"');
  for (char z : w)
    if (static_cast<unsigned char>(z) < 0x20 || z == 0x7f) zwykla = false;
  if (zwykla) return w;
  // Control bytes become two hex digits: a tab is 9 + 0x100 = 0x109, whose last two digits give
  // \x09.
  QByteArray wynik = "\"";
  for (char z : w) {
    if (z == '"' || z == '\\') wynik += QByteArray("\\") + z;
    else if (static_cast<unsigned char>(z) < 0x20 || z == 0x7f) wynik += "\\x" + QByteArray::number(static_cast<unsigned char>(z) + 0x100, 16).right(2);
    else wynik += z;
  }
  return wynik + '"';
}

}  // namespace

TPlikIni::TLinia TPlikIni::Czytaj(const QByteArray& surowa, const QString& sekcja) {
  const QByteArray t = surowa.trimmed();
  if (t.isEmpty() || t.startsWith(';') || t.startsWith('#')) return {surowa, TRodzaj::inna, sekcja, {}, {}};
  if (t.startsWith('[') && t.endsWith(']'))
    return {surowa, TRodzaj::sekcja, QString::fromUtf8(t.sliced(1, t.size() - 2).trimmed()), {}, {}};
  const qsizetype rowna = t.indexOf('=');
  const QByteArray klucz = rowna < 0 ? QByteArray() : t.first(rowna).trimmed();
  // A line with no '=' or with nothing before it is a bad line: it is kept and listed but never
  // matched as a key.
  if (klucz.isEmpty()) return {surowa, TRodzaj::zla, sekcja, {}, {}};
  return {surowa, TRodzaj::klucz, sekcja, QString::fromUtf8(klucz), Odkoduj(t.sliced(rowna + 1).trimmed())};
}

TPlikIni::TPlikIni(const QByteArray& tekst) {
  QByteArray t = tekst;
  if (t.startsWith(kBom)) {
    bom_ = kBom;
    t.remove(0, kBom.size());
  }
  const qsizetype lf = t.indexOf('\n');
  // The line end is taken from the first LF only: a CR before it makes the whole text write back
  // with CRLF.
  if (lf > 0 && t[lf - 1] == '\r') koniec_linii_ = "\r\n";
  QList<QByteArray> surowe = t.replace("\r\n", "\n").replace('\r', '\n').split('\n');
  // A final line end leaves one empty piece after split; dropping it keeps Tekst from adding an
  // extra blank line.
  if (surowe.back().isEmpty()) surowe.removeLast();
  QString sekcja;
  for (const QByteArray& s : surowe) {
    TLinia linia = Czytaj(s, sekcja);
    if (linia.rodzaj == TRodzaj::sekcja) sekcja = linia.sekcja;
    if (linia.rodzaj == TRodzaj::zla) zle_.push_back({static_cast<int>(linie_.size()) + 1, s});
    linie_.push_back(std::move(linia));
  }
}

bool TPlikIni::Wartosc(const QString& sekcja, const QString& klucz, QString& wartosc) const {
  for (auto l = linie_.rbegin(); l != linie_.rend(); ++l)
    if (l->rodzaj == TRodzaj::klucz && l->sekcja == sekcja && l->klucz == klucz) {
      wartosc = l->wartosc;
      return true;
    }
  return false;
}

void TPlikIni::Ustaw(const QString& sekcja, const QString& klucz, const QString& wartosc) {
  for (auto l = linie_.rbegin(); l != linie_.rend(); ++l)
    if (l->rodzaj == TRodzaj::klucz && l->sekcja == sekcja && l->klucz == klucz) {
      // Everything up to and including '=' stays as written, so the key's spacing survives and
      // only the value changes.
      l->surowa = l->surowa.first(l->surowa.indexOf('=') + 1) + Zakoduj(wartosc);
      l->wartosc = wartosc;
      return;
    }
  TLinia nowa{klucz.toUtf8() + '=' + Zakoduj(wartosc), TRodzaj::klucz, sekcja, klucz, wartosc};
  // After the section's last line that is not a comment, or before its first key named later.
  std::size_t gdzie = linie_.size();
  bool jest_sekcja = false;
  for (std::size_t i = 0; i < linie_.size(); ++i) {
    const TLinia& l = linie_[i];
    if (l.sekcja != sekcja || l.rodzaj == TRodzaj::inna) continue;
    // Example: a section holding keys b and d gets a new key c just before d. With no later-named
    // key, c goes after the section's last header or key line; comments after that line are not
    // counted.
    if (l.rodzaj == TRodzaj::klucz && l.klucz > klucz && jest_sekcja) {
      gdzie = i;
      break;
    }
    if (l.rodzaj == TRodzaj::sekcja || (l.rodzaj == TRodzaj::klucz && jest_sekcja)) {
      jest_sekcja = true;
      gdzie = i + 1;
    }
  }
  if (!jest_sekcja) {
    // A missing section is appended at the end with its key, after a blank separator unless the
    // text already ends in a blank line.
    if (!linie_.empty() && !linie_.back().surowa.trimmed().isEmpty()) linie_.push_back({{}, TRodzaj::inna, {}, {}, {}});
    linie_.push_back({'[' + sekcja.toUtf8() + ']', TRodzaj::sekcja, sekcja, {}, {}});
    gdzie = linie_.size();
  }
  linie_.insert(linie_.begin() + static_cast<std::ptrdiff_t>(gdzie), std::move(nowa));
}

QByteArray TPlikIni::Tekst() const {
  QByteArray t = bom_;
  for (const TLinia& l : linie_) t += l.surowa + koniec_linii_;
  return t;
}

}  // namespace sumora
