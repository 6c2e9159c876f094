#include "program.h"
#include "runtime.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Runtime::installFontFallbacks();
    Program program;
    return app.exec();
}
