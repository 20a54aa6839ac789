/*
 * Shared look of the installer: a font, a push-button style sheet, centring on screen and three
 * hand-painted widgets. TPrzyciskObrazkowy swaps between two pictures and reports the pointer's
 * entry and exit through PodKursorem, TPoleWyboru draws its own box and tick, and TPanelObrazkowy
 * shows a picture or a flat colour.
 */
#include "wyglad.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace instalator {

QFont Czcionka(int piksele, bool pogrubiona) {
  QFont f;
  f.setFamilies({"Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(piksele);
  f.setBold(pogrubiona);
  return f;
}

QString StylPrzycisku() {
  return "QPushButton { background: #FBFBFB; border: 1px solid #9A9A9A; border-radius: 3px; padding: 0 6px; }"
         "QPushButton:hover { background: #FFF4DC; border-color: #DD3736; }"
         "QPushButton:pressed { background: #F0E2C4; }"
         "QPushButton:focus { border-color: #DD3736; }";
}

void WysrodkujNaEkranie(QWidget* okno) {
  const QScreen* ekran = okno->screen();
  if (!ekran) return;
  const QRect r = ekran->availableGeometry();
  // For an available area of 1920×1040 at the origin and a 464×317 window, the centre (959, 519)
  // puts the window at (727, 361).
  okno->move(r.center() - QPoint(okno->width() / 2, okno->height() / 2));
}

TPrzyciskObrazkowy::TPrzyciskObrazkowy(QWidget* rodzic) : QAbstractButton(rodzic) {
  setCursor(Qt::PointingHandCursor);
  // With WA_Hover, entering and leaving repaint the button, so its second picture appears and goes
  // away.
  setAttribute(Qt::WA_Hover);
}

void TPrzyciskObrazkowy::UstawObrazki(const QPixmap& zwykly, const QPixmap& pod_kursorem) {
  zwykly_ = zwykly;
  // A null hover picture falls back to the normal one.
  pod_kursorem_ = pod_kursorem.isNull() ? zwykly : pod_kursorem;
  update();
}

void TPrzyciskObrazkowy::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A disabled button is drawn faded and always with its normal picture.
  if (!isEnabled()) p.setOpacity(0.45);
  p.drawPixmap(rect(), PokazujeObrazekB() && isEnabled() ? pod_kursorem_ : zwykly_);
}

void TPrzyciskObrazkowy::enterEvent(QEnterEvent* e) {
  QAbstractButton::enterEvent(e);
  emit PodKursorem(true);
}

void TPrzyciskObrazkowy::leaveEvent(QEvent* e) {
  QAbstractButton::leaveEvent(e);
  emit PodKursorem(false);
}

TPoleWyboru::TPoleWyboru(QWidget* rodzic, const QColor& ramka) : QCheckBox(rodzic), ramka_(ramka) {
  setCursor(Qt::PointingHandCursor);
}

// Width is 18 px for the box and gap, the text's advance and 2 px spare; height is at least 15 px.
// 60 px of text and a 14 px font give 80×16.
QSize TPoleWyboru::sizeHint() const {
  return QSize(18 + fontMetrics().horizontalAdvance(text()) + 2, std::max(15, fontMetrics().height() + 2));
}

void TPoleWyboru::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // A 12 px box centred vertically; the half-pixel offset puts the 1 px frame on pixel centres
  // under antialiasing.
  const QRectF pole(0.5, (height() - 13) / 2 + 0.5, 12, 12);
  p.setPen(QPen(isEnabled() ? ramka_ : QColor(0xB0, 0xB0, 0xB0), 1));
  p.setBrush(underMouse() ? QColor(0xFF, 0xF4, 0xDC) : QColor(Qt::white));
  p.drawRect(pole);
  if (isChecked()) {
    QPainterPath znak;
    znak.moveTo(pole.left() + 2.5, pole.center().y());
    znak.lineTo(pole.left() + 5.0, pole.bottom() - 3.0);
    znak.lineTo(pole.right() - 2.0, pole.top() + 2.5);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(znak);
  }
  p.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
  p.drawText(QRect(18, 0, width() - 18, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

TPanelObrazkowy::TPanelObrazkowy(QWidget* rodzic, const QColor& kolor) : QWidget(rodzic), kolor_(kolor) {}

void TPanelObrazkowy::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (obraz_.isNull())
    p.fillRect(rect(), kolor_);
  else
    p.drawPixmap(rect(), obraz_);
}

}  // namespace instalator
