/*
 * Loads the dialogs' picture collection and provides the small building blocks the dialogs share:
 * picture buttons with a hover look and optional keyboard use, picture labels with a colour
 * fallback, window placement and sizing relative to the screen or main window, frame trimming, and
 * the per-skin colours of lists and text pages. Pictures stay compressed in the collection until
 * Obraz decodes one on each request.
 */
#include "rysunki.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace sumora {

bool TFRys::Wczytaj(const std::filesystem::path& folder_programu) {
  const auto plik = folder_programu / "Dane" / "rysunki.dxg";
  // Kept compressed: a dialog decodes its own pictures when it opens.
  return kolekcja_.Wczytaj(QString::fromStdString(plik.string()), false) == TWynikKolekcji::ok;
}

QPixmap TFRys::Obraz(const QString& nazwa) const {
  // A negative index means the name is unknown; a null pixmap is returned, and callers then draw a
  // fallback.
  const int i = kolekcja_.Indeks(nazwa);
  if (i < 0) return {};
  return QPixmap::fromImage(kolekcja_.Odkoduj(i));
}

QString TFRys::Nazwa(const char* przedrostek, int skorka, const QString& reszta) {
  return QString(przedrostek) + QString::number(skorka) + reszta;
}

TPrzyciskObrazkowy::TPrzyciskObrazkowy(QWidget* rodzic, const QRect& miejsce, std::function<void()> akcja)
    : QLabel(rodzic), akcja_(std::move(akcja)) {
  setGeometry(miejsce);
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignCenter);
}

void TPrzyciskObrazkowy::UstawObraz(const QPixmap& obraz, const QString& zapasowy_napis) {
  if (obraz.isNull()) {
    // Clearing both looks makes Pokaz leave the fallback text alone on hover.
    zwykly_ = jasny_ = QPixmap();
    setText(zapasowy_napis);
    setStyleSheet("background:#d8d0c0; color:#312920; border:1px solid #312920;");
    return;
  }
  // A strip of two halves holds the normal look and the pointer-over look.
  if (obraz.width() >= 2 * width()) {
    zwykly_ = obraz.copy(0, 0, width(), obraz.height());
    jasny_ = obraz.copy(width(), 0, width(), obraz.height());
    Pokaz();
    return;
  }
  zwykly_ = obraz;
  jasny_ = obraz;
  QPainter p(&jasny_);
  // SourceAtop paints only where the picture is already opaque, so transparent corners stay
  // transparent while the rest is lightened by 60/255 white.
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  p.fillRect(jasny_.rect(), QColor(255, 255, 255, 60));
  Pokaz();
}

void TPrzyciskObrazkowy::Pokaz() {
  if (!zwykly_.isNull()) setPixmap(nad_ ? jasny_ : zwykly_);
}

void TPrzyciskObrazkowy::enterEvent(QEnterEvent*) {
  nad_ = true;
  Pokaz();
}

void TPrzyciskObrazkowy::leaveEvent(QEvent*) {
  nad_ = false;
  Pokaz();
}

void TPrzyciskObrazkowy::mouseReleaseEvent(QMouseEvent* e) {
  // The click counts only if the button is released inside the button, so dragging off it cancels
  // the press.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Nacisnij();
}

void TPrzyciskObrazkowy::PrzyjmujKlawiature(const QColor& ramka, const QColor& ramka_jasna) {
  ramka_ = ramka;
  ramka_jasna_ = ramka_jasna;
  setFocusPolicy(Qt::StrongFocus);
}

void TPrzyciskObrazkowy::Nacisnij() {
  if (akcja_) akcja_();
}

void TPrzyciskObrazkowy::keyPressEvent(QKeyEvent* e) {
  // A QLabel's focus policy is NoFocus until PrzyjmujKlawiature, so keys press the button only
  // after that call.
  if (focusPolicy() != Qt::NoFocus &&
      (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
    return Nacisnij();
  QLabel::keyPressEvent(e);
}

void TPrzyciskObrazkowy::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(nad_ ? ramka_jasna_ : ramka_, 1.5, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  // The frame is inset 5 px from the top and left and 6 px from the bottom and right, so it stays
  // inside the picture's edge.
  p.drawRoundedRect(QRectF(rect()).adjusted(5, 5, -6, -6), 3, 3);
}

QLabel* Obrazek(QWidget* rodzic, const QRect& miejsce, const QPixmap& obraz, const QColor& zapas) {
  auto* l = new QLabel(rodzic);
  l->setGeometry(miejsce);
  if (obraz.isNull())
    l->setStyleSheet(QString("background:%1;").arg(zapas.name()));
  else
    l->setPixmap(obraz);
  return l;
}

QPoint PolozenieOkna(const QSize& ekran, const QSize& okno) {
  // A screen less than half as tall as it is wide is treated as two screens side by side: for 3840
  // x 1080 and a 555 x 464 window, w is 1920 and the corner is (682, 308).
  const int w = ekran.height() < ekran.width() / 2 ? ekran.width() / 2 : ekran.width();
  return {(w - okno.width()) / 2, (ekran.height() - okno.height()) / 2};
}

void WysrodkujNaGlownym(QWidget& okno) {
  const QWidget* glowne = okno.parentWidget() ? okno.parentWidget()->window() : nullptr;
  if (glowne)
    okno.move(glowne->geometry().center() - okno.rect().center());
  else if (const QScreen* ekran = okno.screen())
    okno.move(PolozenieOkna(ekran->size(), okno.size()));
}

QPixmap Przytnij(const QPixmap& obraz, const QSize& rozmiar, int brzeg) {
  // The same size, or no picture, needs no copy; a larger requested size is clamped to the
  // picture.
  if (obraz.isNull() || rozmiar == obraz.size()) return obraz;
  const int w = std::min(rozmiar.width(), obraz.width()), h = std::min(rozmiar.height(), obraz.height());
  const int W = obraz.width(), H = obraz.height();
  QPixmap wynik(w, h);
  wynik.fill(Qt::transparent);
  QPainter p(&wynik);
  // The four pieces are the top-left body, the right edge, the bottom edge and the bottom-right
  // corner, each taken from the source's own edges.
  p.drawPixmap(0, 0, obraz, 0, 0, w - brzeg, h - brzeg);
  p.drawPixmap(w - brzeg, 0, obraz, W - brzeg, 0, brzeg, h - brzeg);
  p.drawPixmap(0, h - brzeg, obraz, 0, H - brzeg, w - brzeg, brzeg);
  p.drawPixmap(w - brzeg, h - brzeg, obraz, W - brzeg, H - brzeg, brzeg, brzeg);
  return wynik;
}

namespace {

double Luminancja(const QColor& c) {
  // Linearises an sRGB channel before weighting, giving relative luminance from 0 for black to 1
  // for white.
  auto kanal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

}  // namespace

QColor NapisNa(const QColor& tlo) {
  const QColor jasny(0xFFFFFF), ciemny(0x231D17);
  const double l = Luminancja(tlo);
  // Compares white's contrast ratio, 1.05 / (l + 0.05), with the dark colour's; a tie goes to
  // white. On black, white scores 21.
  return (1.05 / (l + 0.05)) >= ((l + 0.05) / (Luminancja(ciemny) + 0.05)) ? jasny : ciemny;
}

// The selected rows deep enough for white names.
TKoloryListy KoloryListy(int skorka) {
  if (skorka == 1) return {QColor(0x1E3A22), QColor(0xEDE7B3), QColor(0x3D6A1F)};
  if (skorka == 2) return {QColor(0x3B2418), QColor(0xFFFFFF), QColor(0x8A4A14)};
  return {QColor(0xF4ECDC), QColor(0x322A21), QColor(0xB83A2E)};
}

TKoloryStrony KoloryStrony(int skorka) {
  if (skorka == 1) return {QColor(0xF7F4DF), QColor(0x1D3A25), QColor(0x47551C), QColor(0x1E62A8), QColor(0x6D8B66)};
  if (skorka == 2) return {QColor(0xFFF6EA), QColor(0x40200F), QColor(0x7B3A10), QColor(0x17669E), QColor(0xA3785C)};
  return {QColor(0xFBF7EF), QColor(0x312920), QColor(0x8A3B12), QColor(0x1D5E8C), QColor(0xA89880)};
}

QString StylStrony(int skorka) {
  const TKoloryStrony k = KoloryStrony(skorka);
  return QString("body { color:%1; background-color:%2; } h1, h2, h3 { color:%3; } a { color:%4; }")
      .arg(k.tekst.name(), k.tlo.name(), k.naglowek.name(), k.odnosnik.name());
}

QSize WMiescieGlownego(const QWidget& okno, QSize rozmiar, int margines) {
  const QWidget* glowne = okno.parentWidget() ? okno.parentWidget()->window() : nullptr;
  if (!glowne) return rozmiar;
  // For an 800 x 600 main window and a margin of 20, the result is at most 760 x 560.
  return rozmiar.boundedTo(glowne->size() - QSize(2 * margines, 2 * margines));
}

void TPasekPrzeciagania::mousePressEvent(QMouseEvent* e) {
  // Stores the press point relative to the window's corner, so the move below keeps that offset
  // under the pointer.
  if (e->button() == Qt::LeftButton) chwyt_ = e->globalPosition().toPoint() - window()->pos();
}

void TPasekPrzeciagania::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) window()->move(e->globalPosition().toPoint() - chwyt_);
}

}  // namespace sumora
