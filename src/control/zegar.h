#pragma once
// Where the game's "now" comes from: monotonic seconds for the game clock and the
// local time of day for the clock's third display. Tests step it by hand.

namespace sumora {

struct TCzasDnia {
  int godz = 0, min = 0, sek = 0;
};

class TZegar {
 public:
  virtual ~TZegar() = default;
  virtual double Teraz() const = 0;  // seconds, never going back
  virtual TCzasDnia CzasDnia() const = 0;
};

class TZegarSystemowy : public TZegar {
 public:
  double Teraz() const override;
  TCzasDnia CzasDnia() const override;
};

}  // namespace sumora
