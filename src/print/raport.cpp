/*
 * A small page-report model with XML reading and writing, page layout and painting. Non-footer
 * bands stack down from the top margin in list order; footer bands sit at the bottom margin. An
 * object's frame is relative to the top-left of its band, at the left margin. UlozStrone turns
 * frames into page positions, and RysujStrone scales report units to the painter device's dpi.
 * Text and pictures are drawn in band and object order.
 */
#include "raport.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace sumora {

namespace {

struct TSlowoWyrownania {
  const char* slowo;
  int flaga;
};
// ZapiszWyrownanie emits words in this table's order.
const TSlowoWyrownania SLOWA_WYROWNANIA[] = {
    {"lewo", Qt::AlignLeft},  {"prawo", Qt::AlignRight}, {"srodek", Qt::AlignHCenter},
    {"gora", Qt::AlignTop},   {"dol", Qt::AlignBottom},  {"srodek_pion", Qt::AlignVCenter}};

// Unknown words are ignored, and empty text gives 0.
int CzytajWyrownanie(const QString& tekst) {
  int w = 0;
  for (const QString& s : tekst.split(' ', Qt::SkipEmptyParts))
    for (const auto& [slowo, flaga] : SLOWA_WYROWNANIA)
      if (s == QLatin1String(slowo)) w |= flaga;
  return w;
}

QString ZapiszWyrownanie(int w) {
  QStringList slowa;
  for (const auto& [slowo, flaga] : SLOWA_WYROWNANIA)
    if ((w & flaga) == flaga) slowa << slowo;
  return slowa.join(' ');
}

const char* NazwaRodzajuPasma(TRodzajPasma r) {
  switch (r) {
    case TRodzajPasma::tytul: return "tytul";
    case TRodzajPasma::stopka: return "stopka";
    case TRodzajPasma::potomne: break;
  }
  // Any kind other than title or footer is written as "potomne", matching how reading treats
  // unknown kinds.
  return "potomne";
}

// A missing or non-numeric attribute gives 0 and clears `ok`. It never sets `ok` back, so one
// failure marks the whole read.
double Liczba(const QXmlStreamAttributes& a, const char* nazwa, bool& ok) {
  bool dobra = false;
  const double v = a.value(QLatin1String(nazwa)).toDouble(&dobra);
  if (!dobra) ok = false;
  return v;
}

// Ten significant digits keep page positions exact enough to survive a write and read.
QString Liczba(double v) { return QString::number(v, 'g', 10); }

}  // namespace

// Returns the first match in band order; DodajObiekt keeps the names it adds unique.
TObiektRaportu* TRaport::ZnajdzObiekt(const QString& nazwa) {
  for (TPasmo& p : pasma)
    for (TObiektRaportu& o : p.obiekty)
      if (o.nazwa == nazwa) return &o;
  return nullptr;
}

const TObiektRaportu* TRaport::ZnajdzObiekt(const QString& nazwa) const {
  // The non-const search modifies nothing, so the cast only reuses it.
  return const_cast<TRaport*>(this)->ZnajdzObiekt(nazwa);
}

TPasmo* TRaport::ZnajdzPasmo(const QString& nazwa) {
  for (TPasmo& p : pasma)
    if (p.nazwa == nazwa) return &p;
  return nullptr;
}

TObiektRaportu& TRaport::DodajObiekt(TPasmo& pasmo, TObiektRaportu obiekt) {
  // An empty or already used name is replaced by "Picture" or "Memo" plus a counter, skipping
  // taken names. For example, with Memo3 present and the counter at 3, the loop goes on to Memo4.
  if (obiekt.nazwa.isEmpty() || ZnajdzObiekt(obiekt.nazwa)) {
    const QString przedrostek = obiekt.rodzaj == TRodzajObiektu::obrazek ? "Picture" : "Memo";
    do obiekt.nazwa = przedrostek + QString::number(nastepny_numer_++);
    while (ZnajdzObiekt(obiekt.nazwa));
  }
  pasmo.obiekty.push_back(std::move(obiekt));
  // The reference stays valid only until the next object is added to the same band.
  return pasmo.obiekty.back();
}

const TPasmo* TRaport::ZnajdzPasmo(const QString& nazwa) const {
  return const_cast<TRaport*>(this)->ZnajdzPasmo(nazwa);
}

double TRaport::GoraPasma(const TPasmo& pasmo) const {
  // A footer sits its height above the bottom margin; any other band starts below the heights of
  // the non-footer bands before it.
  if (pasmo.rodzaj == TRodzajPasma::stopka) return wys_mm * JEDNOSTEK_NA_MM - Margines() - pasmo.wysokosc;
  double y = Margines();
  for (const TPasmo& p : pasma) {
    if (&p == &pasmo) return y;
    if (p.rodzaj != TRodzajPasma::stopka) y += p.wysokosc;
  }
  // A band not in this report gets the top below the whole stack.
  return y;
}

double TRaport::WolneMiejsce() const {
  // The free room runs from the top of the highest footer (or the bottom margin) up to the bottom
  // of the stacked bands, never below 0.
  double dol = wys_mm * JEDNOSTEK_NA_MM - Margines(), stos = Margines();
  for (const TPasmo& p : pasma) {
    if (p.rodzaj == TRodzajPasma::stopka) dol = std::min(dol, GoraPasma(p));
    else stos += p.wysokosc;
  }
  return std::max(0.0, dol - stos);
}

// Objects starting at or below `dol` move down, objects crossing it grow, and objects above it
// stay. With dol 300 and o 40: a top at 310 moves to 350, a frame spanning 200..300 grows to end
// at 340, and one spanning 100..200 is unchanged.
void TRaport::Rozciagnij(TPasmo& pasmo, double dol, double o) {
  pasmo.wysokosc += o;
  for (TObiektRaportu& ob : pasmo.obiekty) {
    if (ob.ramka.top() >= dol) ob.ramka.translate(0, o);
    else if (ob.ramka.bottom() >= dol) ob.ramka.setHeight(ob.ramka.height() + o);
  }
}

bool WczytajRaport(const QByteArray& xml, TRaport& raport, QString* blad) {
  // Parsing goes into a local report, so `raport` is left untouched when reading fails.
  TRaport r;
  QXmlStreamReader x(xml);
  bool ok = true;
  auto zle = [&](const QString& co) {
    if (blad) *blad = co;
    return false;
  };
  // Only a `raport` root is accepted.
  if (!x.readNextStartElement() || x.name() != QLatin1String("raport")) return zle("no <raport> root");
  const auto a = x.attributes();
  r.szer_mm = Liczba(a, "szer_mm", ok);
  r.wys_mm = Liczba(a, "wys_mm", ok);
  r.margines_mm = Liczba(a, "margines_mm", ok);
  while (x.readNextStartElement()) {
    // Any child of the root other than `pasmo` aborts the whole read.
    if (x.name() != QLatin1String("pasmo")) return zle("unexpected <" + x.name().toString() + ">");
    TPasmo p;
    const auto ap = x.attributes();
    p.nazwa = ap.value("nazwa").toString();
    const auto rodzaj = ap.value("rodzaj");
    // A missing or unknown kind reads as a child band.
    p.rodzaj = rodzaj == QLatin1String("tytul")    ? TRodzajPasma::tytul
               : rodzaj == QLatin1String("stopka") ? TRodzajPasma::stopka
                                                   : TRodzajPasma::potomne;
    p.wysokosc = Liczba(ap, "wysokosc", ok);
    while (x.readNextStartElement()) {
      TObiektRaportu o;
      if (x.name() == QLatin1String("obrazek"))
        o.rodzaj = TRodzajObiektu::obrazek;
      else if (x.name() != QLatin1String("notatka"))
        return zle("unexpected <" + x.name().toString() + ">");
      const auto ao = x.attributes();
      o.nazwa = ao.value("nazwa").toString();
      // All four frame numbers are required; a missing one fails the read only at the end.
      o.ramka = QRectF(Liczba(ao, "x", ok), Liczba(ao, "y", ok), Liczba(ao, "szer", ok), Liczba(ao, "wys", ok));
      // A missing font or size keeps the object's defaults.
      if (ao.hasAttribute("czcionka")) o.czcionka = ao.value("czcionka").toString();
      if (ao.hasAttribute("rozmiar")) o.rozmiar = Liczba(ao, "rozmiar", ok);
      o.pogrubiona = ao.value("pogrubiona") == QLatin1String("1");
      o.obramowanie = ao.value("ramka") == QLatin1String("1");
      o.wyrownanie = CzytajWyrownanie(ao.value("wyrownanie").toString());
      o.obraz = ao.value("obraz").toString();
      // Reading the text also consumes the end tag, so the inner loop goes straight on to the next
      // object.
      o.tekst = x.readElementText();
      // On an XML error the object is dropped, and the outer loop then stops and reports the
      // error.
      if (x.hasError()) break;
      p.obiekty.push_back(std::move(o));
    }
    r.pasma.push_back(std::move(p));
  }
  if (x.hasError()) return zle(x.errorString());
  // Number errors are reported only after the XML itself parsed cleanly.
  if (!ok) return zle("a number attribute is missing or not a number");
  raport = std::move(r);
  return true;
}

QByteArray ZapiszRaport(const TRaport& raport) {
  QByteArray wynik;
  QXmlStreamWriter w(&wynik);
  w.setAutoFormatting(true);
  w.writeStartDocument();
  w.writeStartElement("raport");
  w.writeAttribute("szer_mm", Liczba(raport.szer_mm));
  w.writeAttribute("wys_mm", Liczba(raport.wys_mm));
  w.writeAttribute("margines_mm", Liczba(raport.margines_mm));
  for (const TPasmo& p : raport.pasma) {
    w.writeStartElement("pasmo");
    w.writeAttribute("nazwa", p.nazwa);
    w.writeAttribute("rodzaj", NazwaRodzajuPasma(p.rodzaj));
    w.writeAttribute("wysokosc", Liczba(p.wysokosc));
    for (const TObiektRaportu& o : p.obiekty) {
      w.writeStartElement(o.rodzaj == TRodzajObiektu::obrazek ? "obrazek" : "notatka");
      w.writeAttribute("nazwa", o.nazwa);
      w.writeAttribute("x", Liczba(o.ramka.x()));
      w.writeAttribute("y", Liczba(o.ramka.y()));
      w.writeAttribute("szer", Liczba(o.ramka.width()));
      w.writeAttribute("wys", Liczba(o.ramka.height()));
      // A picture stores only its image name; a memo's font, size, flags, alignment and text are
      // written for memos alone.
      if (o.rodzaj == TRodzajObiektu::obrazek) {
        w.writeAttribute("obraz", o.obraz);
      } else {
        w.writeAttribute("czcionka", o.czcionka);
        w.writeAttribute("rozmiar", Liczba(o.rozmiar));
        if (o.pogrubiona) w.writeAttribute("pogrubiona", "1");
        if (o.obramowanie) w.writeAttribute("ramka", "1");
        // Alignment 0 writes no attribute, which reads back as 0.
        if (o.wyrownanie) w.writeAttribute("wyrownanie", ZapiszWyrownanie(o.wyrownanie));
        w.writeCharacters(o.tekst);
      }
      w.writeEndElement();
    }
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndDocument();
  return wynik;
}

std::vector<TUlozonyObiekt> UlozStrone(const TRaport& raport) {
  std::vector<TUlozonyObiekt> wynik;
  for (const TPasmo& p : raport.pasma) {
    // The band's top-left corner on the page, in report units.
    const QPointF poczatek(raport.Margines(), raport.GoraPasma(p));
    // The result holds pointers into `raport`, valid only while it is unchanged.
    for (const TObiektRaportu& o : p.obiekty) wynik.push_back({&o, o.ramka.translated(poczatek)});
  }
  return wynik;
}

void RysujStrone(QPainter& p, const TRaport& raport, const TDostawcaObrazow& obrazy) {
  // Device pixels per report unit, from the device's horizontal dpi.
  const double skala = p.device()->logicalDpiX() / JEDNOSTEK_NA_CAL;
  auto naUrzadzenie = [&](const QRectF& r) {
    return QRectF(r.x() * skala, r.y() * skala, r.width() * skala, r.height() * skala);
  };
  // The painter's state is saved and restored, so the caller's pen, brush and font are kept.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const auto& [o, miejsce] : UlozStrone(raport)) {
    const QRectF r = naUrzadzenie(miejsce);
    if (o->rodzaj == TRodzajObiektu::obrazek) {
      // Without a provider, or when the image is not found, the picture's place is filled grey.
      const QImage obraz = obrazy ? obrazy(o->obraz) : QImage();
      if (obraz.isNull())
        p.fillRect(r, QColor(0xD0D0D0));
      else
        p.drawImage(r, obraz);
      continue;
    }
    if (o->obramowanie) {
      // The frame line is one report unit thick.
      p.setPen(QPen(Qt::black, skala));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
    // A memo without text prints only its frame, if it has one.
    if (o->tekst.isEmpty()) continue;
    QFont f;
    // When the named font is missing, the two sans fonts are tried in turn.
    f.setFamilies({o->czcionka, "Liberation Sans", "DejaVu Sans"});
    f.setPointSizeF(o->rozmiar);
    f.setBold(o->pogrubiona);
    p.setFont(f);
    p.setPen(Qt::black);
    // A memo keeps a small gap between its edges and the text.
    const double dx = ODSTEP_TEKSTU_X * skala, dy = ODSTEP_TEKSTU_Y * skala;
    // Text wraps at word boundaries within the inset frame.
    p.drawText(r.adjusted(dx, dy, -dx, -dy), o->wyrownanie | Qt::TextWordWrap, o->tekst);
  }
  p.restore();
}

}  // namespace sumora
