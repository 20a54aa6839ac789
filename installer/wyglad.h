// Fonts, colours and small picture widgets of the installer's windows.
#pragma once
#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace instalator {

inline const QColor KOLOR(0xF7, 0xF7, 0xF7);

// Liberation Sans (or DejaVu Sans) at a pixel height.
QFont Czcionka(int piksele, bool pogrubiona = false);
QString StylPrzycisku();
// Moves a window to the middle of the screen it is on.
void WysrodkujNaEkranie(QWidget* okno);

// A button drawn from a picture; its "B" picture shows while the pointer is over it or presses it.
class TPrzyciskObrazkowy : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TPrzyciskObrazkowy(QWidget* rodzic);
  void UstawObrazki(const QPixmap& zwykly, const QPixmap& pod_kursorem);
  bool PokazujeObrazekB() const { return isDown() || underMouse(); }

 signals:
  void PodKursorem(bool jest);

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  QPixmap zwykly_, pod_kursorem_;
};

// A check box with a square frame of a chosen colour and a drawn tick.
class TPoleWyboru : public QCheckBox {
  Q_OBJECT
 public:
  TPoleWyboru(QWidget* rodzic, const QColor& ramka);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool hitButton(const QPoint& p) const override { return rect().contains(p); }
  QSize sizeHint() const override;

 private:
  QColor ramka_;
};

// A panel that shows a picture (or its plain colour when the picture is missing).
class TPanelObrazkowy : public QWidget {
  Q_OBJECT
 public:
  TPanelObrazkowy(QWidget* rodzic, const QColor& kolor);
  void UstawObrazek(const QPixmap& obraz) { obraz_ = obraz; update(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor kolor_;
  QPixmap obraz_;
};

}  // namespace instalator
