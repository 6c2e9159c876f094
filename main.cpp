#include "clockseededrandom.h"
#include "program.h"
#include "runtime.h"
#include "windowsystem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!Runtime::chooseWindowSystem())
        return 1;
    QApplication app(argc, argv);
    ClockSeededRandom random;
    Program program(random);
    program.mainWindow().show();
    return app.exec();
}
