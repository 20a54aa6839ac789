/*
 * Checks that the sheet builder splits a large picture collection into several fixed-width pages
 * while keeping every item visible, and that a small collection fits on one page.
 */
#include <gtest/gtest.h>

#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {
namespace {

TEST(Arkusz, DuzaKolekcjaDzieliSieNaStronyIPokazujeKazdyElement) {
  TKolekcjaObrazow k;
  // Distinct colours, so each item can be found on its page.
  for (int i = 0; i < 40; ++i) k.Dodaj(Element(QString("e%1").arg(i), NowyObraz(250, 250, QColor::fromHsv(i * 9, 255, 255))));
  const std::vector<QImage> strony = Arkusz(k, "test");
  ASSERT_GT(strony.size(), 1u);
  int znalezione = 0;
  for (const QImage& s : strony) {
    // Every page is 1600 pixels wide and no taller than 1600, however many items it holds.
    EXPECT_EQ(s.width(), 1600);
    EXPECT_LE(s.height(), 1600);
  }
  for (int i = 0; i < 40; ++i) {
    const QRgb c = QColor::fromHsv(i * 9, 255, 255).rgb();
    bool jest = false;
    for (const QImage& s : strony)
      for (int y = 0; y < s.height() && !jest; y += 4)
        for (int x = 0; x < s.width() && !jest; x += 4) jest = s.pixel(x, y) == c;
    znalezione += jest;
  }
  EXPECT_EQ(znalezione, 40);
}

TEST(Arkusz, MalaKolekcjaToJednaStrona) {
  const std::vector<QImage> strony = Arkusz(MalujKreator(0), "kreator");
  ASSERT_EQ(strony.size(), 1u);
  EXPECT_GT(strony[0].height(), 300);
}

}  // namespace
}  // namespace sumora::art
