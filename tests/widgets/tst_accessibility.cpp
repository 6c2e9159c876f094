// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlpoints.h"
#include "program.h"
#include "scriptedrandom.h"

#include <QAccessible>
#include <QTest>

#include <memory>

namespace {

// Reads what an assistive tool would be told about a widget. A widget with no accessible interface
// yields an empty string, which fails the comparisons with a real name instead of crashing. Qt
// owns the interface, so it is not deleted here.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

// A fresh program for every test, its help window opened and left once so
// both windows' controls exist, and its die playing back chosen faces.
struct ShownProgram
{
    // Declared before the program, which is built on it: members are created in this order and
    // destroyed in reverse, so the die outlives its user.
    ScriptedRandom random;
    Program program{random};

    ShownProgram()
    {
        program.mainWindow().show();
        if (!QTest::qWaitForWindowExposed(&program.mainWindow()))
            qFatal("the main window was not exposed");
        QTest::mouseClick(&program.mainWindow(), Qt::LeftButton, {}, OnF);
        if (!program.helpWindow())
            qFatal("the help coin opened no help window");
        QTest::mouseClick(program.helpWindow(), Qt::LeftButton, {}, OnV);
    }
};

} // namespace

// Qt Test runs the private slots by name. It calls init before and cleanup after each test
// function, and for names also around each row that names_data supplies, so no test sees the rolls
// of another.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names_data();
    void names();
    void numbersFollowEveryRelease();

private:
    // Held by pointer because the one test object lives through the whole run, while the program
    // has to be built and torn down again for each row.
    std::unique_ptr<ShownProgram> m_shown;
};

void TestAccessibility::init()
{
    m_shown = std::make_unique<ShownProgram>();
}

void TestAccessibility::cleanup()
{
    // Destroyed here and not left to the next init, where the assignment would build the new
    // program while the old one still existed.
    m_shown.reset();
}

void TestAccessibility::names_data()
{
    // The column names and types must match the QFETCH lines in names, and each row streams its
    // values in this order.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Window and control are equal here, which tells names to check the window itself instead of
    // searching inside it.
    QTest::newRow("main window") << "Orbelo"
                                 << "Orbelo"
                                 << "Orbelo"
                                 << "Lanzador de dados de cien caras";
    QTest::newRow("ball") << "Orbelo"
                          << "Bola"
                          << "Bola"
                          << "Pulsa para tirar";
    // The flash takes the ball's place during a press, so it keeps the name of the ball and only
    // its description differs.
    QTest::newRow("flash") << "Orbelo"
                           << "Destello"
                           << "Bola"
                           << "Tirando";
    // No roll is made before names runs, so this 100 and the 96 below are what the controls hold
    // from the start.
    QTest::newRow("total") << "Orbelo"
                           << "Orbelus"
                           << "100"
                           << "Total de la tirada";
    QTest::newRow("added roll") << "Orbelo"
                                << "Plus"
                                << "96"
                                << "Tirada sumada";
    // An empty description does not mean that none is expected: names then accepts whatever text
    // there is, as long as it is not empty.
    QTest::newRow("closed marker") << "Orbelo"
                                   << "C"
                                   << "Tirada cerrada"
                                   << "";
    QTest::newRow("open marker") << "Orbelo"
                                 << "A"
                                 << "Tirada abierta"
                                 << "";
    QTest::newRow("exit coin") << "Orbelo"
                               << "S"
                               << "Salir"
                               << "Cierra Orbelo";
    // The pushed picture is a control of its own, so it has to repeat the coin's name and
    // description. It can be checked while hidden, since the lookup does not depend on visibility.
    QTest::newRow("exit coin pushed") << "Orbelo"
                                      << "SH"
                                      << "Salir"
                                      << "Cierra Orbelo";
    QTest::newRow("minimise coin") << "Orbelo"
                                   << "M"
                                   << "Minimizar"
                                   << "Minimiza la ventana";
    QTest::newRow("help coin") << "Orbelo"
                               << "F"
                               << "Ayuda"
                               << "Muestra la leyenda de las monedas";
    QTest::newRow("help window") << "Ayuda"
                                 << "Ayuda"
                                 << "Ayuda"
                                 << "";
    QTest::newRow("return plate") << "Ayuda"
                                  << "V"
                                  << "Volver"
                                  << "Vuelve a la bola";
    QTest::newRow("return plate pushed") << "Ayuda"
                                         << "VH"
                                         << "Volver"
                                         << "Vuelve a la bola";
}

void TestAccessibility::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // The cast gives both branches one pointer type, as the two windows are of different classes.
    QWidget *top =
        window == "Orbelo" ? static_cast<QWidget *>(&m_shown->program.mainWindow()) : m_shown->program.helpWindow();
    // findChild searches only below a widget and would not find the window itself, hence the
    // separate case.
    QWidget *widget = control == window ? top : top->findChild<QWidget *>(control);
    // Stops on a misspelt or missing control before its texts are read.
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    // Every control that means something to a player says what it is.
    if (!description.isEmpty())
        QCOMPARE(accessibleText(widget, QAccessible::Description), description);
    else
        QVERIFY(!accessibleText(widget, QAccessible::Description).isEmpty());
}

// Offscreen there is no accessibility bridge to hear the value-change
// events; what a screen reader would read is checked instead.
void TestAccessibility::numbersFollowEveryRelease()
{
    Orbelo &main = m_shown->program.mainWindow();
    const Ui::Orbelo &c = main.controls();
    m_shown->random.queueFace(97);
    QTest::mouseClick(&main, Qt::LeftButton, {}, OnBall);
    QCOMPARE(accessibleText(c.Orbelus, QAccessible::Name), QStringLiteral("97"));
    QCOMPARE(accessibleText(main.controls().A, QAccessible::Name), QStringLiteral("Tirada abierta"));
    QVERIFY(!(QAccessible::queryAccessibleInterface(c.A)->state().invisible));
    QVERIFY(QAccessible::queryAccessibleInterface(c.C)->state().invisible);
    m_shown->random.queueFace(40);
    QTest::mouseClick(&main, Qt::LeftButton, {}, OnBall);
    QCOMPARE(accessibleText(c.Orbelus, QAccessible::Name), QStringLiteral("137"));
    QCOMPARE(accessibleText(c.Orbeluss, QAccessible::Name), QStringLiteral("137"));
    QCOMPARE(accessibleText(c.Plus, QAccessible::Name), QStringLiteral("40"));
    // The state never rests on the marker's picture alone.
    QVERIFY(QAccessible::queryAccessibleInterface(c.A)->state().invisible);
    QVERIFY(!(QAccessible::queryAccessibleInterface(c.C)->state().invisible));
}

// Creates the QApplication before the test object, which the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
