// The game's icon as the build stages it.
#include <gtest/gtest.h>

#include "malarz.h"

namespace sumora::art {
namespace {

TEST(Ikona, ZaokraglonaPieczecZRogiemPlanszyWKazdymRozmiarze) {
  const QImage zapisana(QString(SUMORA_DANE) + "/" + PLIK_IKONY);
  EXPECT_EQ(zapisana.convertToFormat(QImage::Format_ARGB32), MalujIkone(256).convertToFormat(QImage::Format_ARGB32))
      << "the build stages the icon beside the picture collections";
  for (int bok : {256, 64, 48}) {
    SCOPED_TRACE(bok);
    const QImage o = MalujIkone(bok).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(o.size(), QSize(bok, bok));
    for (const QPoint rog : {QPoint(0, 0), QPoint(bok - 1, 0), QPoint(0, bok - 1), QPoint(bok - 1, bok - 1)})
      EXPECT_EQ(qAlpha(o.pixel(rog)), 0) << "rounded: the corners are clear";
    // The middle of the board: the four digit cells are light, the clue cells dark.
    const auto jasnosc = [&](double fx, double fy) { return qGray(o.pixel(int(fx * bok), int(fy * bok))); };
    EXPECT_EQ(qAlpha(o.pixel(bok / 2, bok / 2)), 255);
    EXPECT_GT(jasnosc(0.43, 0.42), 180) << "digit cell";
    EXPECT_LT(jasnosc(0.27, 0.27), 90) << "blocked corner cell";
    EXPECT_LT(jasnosc(0.57, 0.20), 110) << "clue cell";
  }
}

}  // namespace
}  // namespace sumora::art
