#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace Runtime {

// The numbers' face "Viking" is taken from the system; where it is missing,
// a packaged face of the same carved look stands in, then the generic serif.
void installFontFallbacks();

// Top-left corner that centres a window of the given size in an area; an odd
// margin rounds down.
QPoint centredIn(const QRect &area, QSize size);

// Centres the window on the available area of the screen that holds it.
void placeCentred(QWidget *window);

// Ends the program at once, with status 0.
void end();

} // namespace Runtime
