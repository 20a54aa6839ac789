/*
 * Shows the installer's message box: a drawn icon on the left, wrapped plain text beside it, and
 * up to four buttons centred on a strip along the bottom. The constructor builds the widgets,
 * Rozmiesc fixes the size from the text and the captions, and paintEvent fills the background and
 * the strip. Each button ends the dialog with its own number, and closing it any other way yields
 * the cancel number. PokazKomunikatNew runs the box modally and returns that number; the two
 * helpers below wrap it.
 */
#include "komunikat.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "wyglad.h"

namespace instalator {

namespace {

constexpr int KOLUMNA_IKONY = 64;
constexpr int ROZMIAR_IKONY = 40;
constexpr int SZEROKOSC_TEKSTU = 340;

struct TIkona {
  QChar znak;
  QColor kolor;
  bool trojkat;
};

// Indexed by the message type; `trojkat` draws a triangle instead of a circle behind the glyph.
const TIkona IKONY[LICZBA_IKON] = {
    {'i', QColor(0x2F, 0x6F, 0xC8), false}, {QChar(0x2713), QColor(0x2E, 0x9A, 0x4A), false},
    {'!', QColor(0xE0, 0x8A, 0x12), true},  {QChar(0x2715), QColor(0xC8, 0x30, 0x30), false},
    {'?', QColor(0x2F, 0x6F, 0xC8), false}, {'i', QColor(0x70, 0x70, 0x70), false},
    {QChar(0x2713), QColor(0x2F, 0x6F, 0xC8), false}, {'!', QColor(0xC8, 0x30, 0x30), true},
    {'?', QColor(0x2E, 0x9A, 0x4A), false}, {QChar(0x2715), QColor(0x70, 0x70, 0x70), false},
};

}  // namespace

QColor MieszajKolory(const QColor& kolor, const QColor& tlo, double udzial) {
  // Each channel moves from the background towards the colour by `udzial`; for example, a=200,
  // b=100 and udzial 0.25 give 100 + 100*0.25 = 125.
  const auto mix = [udzial](int a, int b) { return qBound(0, qRound(b + (a - b) * udzial), 255); };
  return QColor(mix(kolor.red(), tlo.red()), mix(kolor.green(), tlo.green()), mix(kolor.blue(), tlo.blue()));
}

QImage IkonaKomunikatu(int typ, const QColor& tlo) {
  // An out-of-range type is clamped, so -3 draws entry 0 and 12 draws entry 9.
  const TIkona& ik = IKONY[qBound(0, typ, LICZBA_IKON - 1)];
  QImage obraz(ROZMIAR_IKONY, ROZMIAR_IKONY, QImage::Format_ARGB32);
  obraz.fill(Qt::transparent);
  {
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ik.kolor);
    if (ik.trojkat) {
      QPainterPath t;
      t.moveTo(20, 2);
      t.lineTo(38, 36);
      t.lineTo(2, 36);
      t.closeSubpath();
      p.drawPath(t);
    } else {
      p.drawEllipse(QRectF(2, 2, 36, 36));
    }
    p.setPen(Qt::white);
    p.setFont(Czcionka(22, true));
    // In the triangle the text box starts 6 px lower and is 4 px shorter, which moves the glyph
    // down into the wider part of the shape.
    p.drawText(QRect(0, ik.trojkat ? 6 : 0, ROZMIAR_IKONY, ROZMIAR_IKONY - (ik.trojkat ? 4 : 0)), Qt::AlignCenter,
               QString(ik.znak));
  }
  // The icon's alpha is its mask: each covered pixel mixes icon and background by it.
  QImage wynik(obraz.size(), QImage::Format_RGB32);
  // The blend happens here, so the result is opaque RGB32: a pixel with alpha 0 becomes exactly
  // `tlo`, and a fully covered pixel keeps the icon's colour.
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) {
      const QColor c = QColor::fromRgba(obraz.pixel(x, y));
      wynik.setPixelColor(x, y, MieszajKolory(QColor(c.red(), c.green(), c.blue()), tlo, c.alphaF()));
    }
  return wynik;
}

TfrmKomunikat::TfrmKomunikat(QWidget* rodzic, int typ, const QString& tytul, const QString& tekst,
                             const QColor& kolor_belki, const QColor& kolor_tla, int anuluj,
                             const std::array<QString, 4>& przyciski)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      kolor_belki_(kolor_belki),
      kolor_tla_(kolor_tla),
      anuluj_(qBound(1, anuluj, 4)),
      wynik_(anuluj_) {
  setWindowTitle(tytul);
  setObjectName("TfrmKomunikat");
  ikona_ = new QLabel(this);
  ikona_->setPixmap(QPixmap::fromImage(IkonaKomunikatu(typ, kolor_tla)));
  label1_ = new QLabel(tekst, this);
  label1_->setObjectName("Label1");
  label1_->setFont(Czcionka(13));
  label1_->setWordWrap(true);
  label1_->setTextFormat(Qt::PlainText);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(przyciski[i], this);
    b->setObjectName(QString("btn%1").arg(i + 1));
    b->setFont(Czcionka(12));
    b->setStyleSheet(StylPrzycisku());
    // The first button always shows, even with an empty caption; the others show only when they
    // have one, so {"OK"} gives a single button.
    b->setVisible(i == 0 || !przyciski[i].isEmpty());
    connect(b, &QPushButton::clicked, this, [this, i] {
      wynik_ = i + 1;
      // Results run from 1 to 4 and never equal QDialog::Rejected (0), so the rejected handler
      // below does not overwrite the pressed number.
      done(wynik_);
    });
    przyciski_[i] = b;
  }
  // Escape or the title-bar close button rejects the dialog, and that counts as the cancel button.
  connect(this, &QDialog::rejected, this, [this] { wynik_ = anuluj_; });
  // Must run after the buttons' visibility is set, because the layout counts only the buttons that
  // are not hidden.
  Rozmiesc(tekst);
}

void TfrmKomunikat::Rozmiesc(const QString& tekst) {
  const QFontMetrics fm(label1_->font());
  // The text wraps at 340 px; the 10000 px height only bounds the measurement.
  const QRect tekst_r = fm.boundingRect(QRect(0, 0, SZEROKOSC_TEKSTU, 10000), Qt::TextWordWrap, tekst);
  // The width is the 64 px icon column, the text, and two 10 px margins.
  int szer = KOLUMNA_IKONY + tekst_r.width() + 10 + 10;
  // Buttons sized to their captions, 4 px apart, then centred as a group.
  std::vector<QPushButton*> widoczne;
  int razem = 0;
  for (QPushButton* b : przyciski_)
    if (!b->isHidden()) {
      // Each button is at least 81 px wide, otherwise its caption plus 24 px. Two buttons of 81
      // and 100 px give razem = 81 + 4 + 100 = 185, so the box is at least 193 px wide.
      const int w = std::max(81, b->fontMetrics().horizontalAdvance(b->text()) + 24);
      b->resize(w, 25);
      razem += (widoczne.empty() ? 0 : 4) + w;
      widoczne.push_back(b);
    }
  szer = std::max(szer, razem + 8);
  const int tresc_wys = std::max(tekst_r.height(), ROZMIAR_IKONY);
  // The height is the content (never less than the 40 px icon), the 41 px strip, and 32 px of
  // margins; text 30 px high gives 40 + 41 + 32 = 113.
  const int wys = tresc_wys + wysokosc_belki_ + 20 + 12;
  setFixedSize(szer, wys);
  const int obszar = wys - wysokosc_belki_;
  // The icon and the text are each centred vertically in the area above the strip.
  ikona_->setGeometry((KOLUMNA_IKONY - ROZMIAR_IKONY) / 2, (obszar - ROZMIAR_IKONY) / 2, ROZMIAR_IKONY, ROZMIAR_IKONY);
  label1_->setGeometry(KOLUMNA_IKONY, (obszar - tekst_r.height()) / 2, szer - KOLUMNA_IKONY - 10, tekst_r.height());
  int x = (szer - razem) / 2;
  for (QPushButton* b : widoczne) {
    b->move(x, obszar + (wysokosc_belki_ - b->height()) / 2);
    x += b->width() + 4;
  }
}

void TfrmKomunikat::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kolor_tla_);
  p.fillRect(QRect(0, height() - wysokosc_belki_, width(), wysokosc_belki_), kolor_belki_);
}

void TfrmKomunikat::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Centres the box only after the base class has shown it, when its fixed size is already set.
  WysrodkujNaEkranie(this);
}

int PokazKomunikatNew(QWidget* rodzic, int typ, const QString& tytul, const QString& tekst, const QColor& kolor_belki,
                      const QColor& kolor_tla, int anuluj, const std::array<QString, 4>& przyciski) {
  TfrmKomunikat okno(rodzic, typ, tytul, tekst, kolor_belki, kolor_tla, anuluj, przyciski);
  // exec blocks until a button or a close ends the dialog, so Wynik reads the final number.
  okno.exec();
  return okno.Wynik();
}

void KomunikatOK(QWidget* rodzic, const QString& tekst) {
  // With the cancel number 1 and a single button, every way of closing this box ends the same.
  PokazKomunikatNew(rodzic, 2, "Instalator", tekst, KOLOR_BELKI_KOMUNIKATOW, KOLOR_TLA_KOMUNIKATOW, 1, {"OK"});
}

bool PytanieDwaPrzyciski(QWidget* rodzic, const QString& tekst, const QString& przycisk1, const QString& przycisk2) {
  // The cancel number is 2, so closing the box counts as the second button and returns false.
  return PokazKomunikatNew(rodzic, 2, "Instalator", tekst, KOLOR_BELKI_KOMUNIKATOW, KOLOR_TLA_KOMUNIKATOW, 2,
                           {przycisk1, przycisk2}) == 1;
}

}  // namespace instalator
