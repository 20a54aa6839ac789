#pragma once
// One frame of the current screen painted from the session into the 1024 x 768
// back buffer. Painting only: the frame's logic runs before (KrokKlatki).

#include <QImage>

#include "sesja.h"

class QPainter;

namespace sumora {

void RysujKlatke(QImage& bufor, const TSesja& s, bool pelny_ekran);
void RysujPole(QPainter& p, const TSesja& s, int x, int y);
void RysujPoleKreator(QPainter& p, const TSesja& s, int x, int y);

}  // namespace sumora
