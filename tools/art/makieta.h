#pragma once
// Mock screens composed from the painted collections, for review.

#include <QString>

namespace sumora::art {

// Loads the collections from `dane` (a folder named Dane) as the game does and
// writes mock play, board-choice and creator screens into `cel`; with
// `ramki` (the folder of the screen wireframes) also copies with their
// rectangles drawn over. Returns an error text, empty when done.
QString Makiety(const QString& dane, const QString& cel, const QString& ramki = {});

}  // namespace sumora::art
