#pragma once

#include <QImage>

// The program's emblem: a black, jagged rune-star pierced by four small
// openings, drawn from one vector design at any pixel size. Small sizes have a
// hard 0/255 alpha so the outline stays crisp on any panel.
QImage emblemImage(int size);
