/*
 * Builds the XPath texts that pick boards out of a board or games document, from the chosen
 * levels, the player's number and the draw conditions. Each text is pieced together from fixed
 * fragments and formatted integers. When no level is chosen every builder returns an empty text
 * before any fragment is joined.
 */
#include "selekcje.h"

namespace sumora {

namespace {

// "(<przed>TRUDNOSC=k)or" for each set level, without the last "or".
std::string Poziomy(const char* przed, bool latwy, bool sredni, bool trudny) {
  // The result is one bracketed test per chosen level, so latwy and trudny give
  // "(DANE/TRUDNOSC=0)or(DANE/TRUDNOSC=2)" once the last "or" is cut.
  std::string t;
  const bool poziomy[] = {latwy, sredni, trudny};
  for (int k = 0; k < 3; ++k)
    if (poziomy[k]) t += std::string("(") + przed + "TRUDNOSC=" + std::to_string(k) + ")or";
  // Cutting two characters needs at least one level set; the callers return early through
  // ZadenPoziom before this is reached.
  t.resize(t.size() - 2);
  return t;
}

bool ZadenPoziom(bool latwy, bool sredni, bool trudny) { return !latwy && !sredni && !trudny; }

}  // namespace

std::string TekstPoziomu(bool latwy, bool sredni, bool trudny) {
  if (ZadenPoziom(latwy, sredni, trudny)) return {};
  return "//SUDOKU[" + Poziomy("DANE/", latwy, sredni, trudny) + "]";
}

// The text is a union of two parts: boards whose GRACZ record for this player meets every set
// condition, and boards that have no record of this player at all.
std::string TekstLosowania(int gracz, const TWarunkiLosowania& w, bool latwy, bool sredni,
                           bool trudny, std::optional<int> wyklucz) {
  if (ZadenPoziom(latwy, sredni, trudny)) return {};
  const std::string p = std::to_string(gracz);
  std::string t = "//GRACZ[";
  if (wyklucz) t += "not(../DANE/NR_PLANSZY=" + std::to_string(*wyklucz) + ")and";
  t += "(" + Poziomy("../DANE/", latwy, sredni, trudny) + ")";
  t += "and((NR_GRACZA=" + p + ")and";
  if (w.los_proby) t += "(IL_PROB=0)and";
  if (w.los_sukcesy) t += "(IL_SUKCESOW=0)and";
  if (w.los_poddania) t += "(IL_PODDAN=0)and";
  if (w.los_zapisy) t += "(IL_ZAPISOW=0)and";
  // "(NR_GRACZA=p)and" is always appended, so there is always a trailing "and" for these three
  // characters to remove.
  t.resize(t.size() - 3);
  t += ")]/parent::SUDOKU | //SUDOKU[";
  if (wyklucz) t += "not(DANE/NR_PLANSZY=" + std::to_string(*wyklucz) + ")and";
  // A board with no GRACZ, or none for this player, counts as never opened, solved, given up or
  // saved, so it passes whatever conditions are set.
  t += "(" + Poziomy("DANE/", latwy, sredni, trudny) + ")and(not(GRACZ)or not(GRACZ/NR_GRACZA=" + p + "))]";
  return t;
}

std::string TekstZapisanychGier(int gracz) {
  return "//GRACZ[(NR_GRACZA=" + std::to_string(gracz) + ")and not(IL_ZAPISOW=0)]/parent::SUDOKU";
}

}  // namespace sumora
