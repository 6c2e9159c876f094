// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"
#include "scriptedrandom.h"

#include <QAccessible>
#include <QTest>

namespace {

QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void names_data();
    void names();
    void numbersFollowEveryRelease();

private:
    ScriptedRandom m_random;
    std::unique_ptr<Program> m_program;
};

void TestAccessibility::initTestCase()
{
    m_program = std::make_unique<Program>(m_random);
    m_program->mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->mainWindow()));
    QTest::mouseClick(&m_program->mainWindow(), Qt::LeftButton, {}, QPoint(30, 170));
    QVERIFY(m_program->helpWindow());
    QTest::mouseClick(m_program->helpWindow(), Qt::LeftButton, {}, QPoint(150, 180));
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("main window") << "Orbelo" << "Orbelo" << "Orbelo" << "Lanzador de dados de cien caras";
    QTest::newRow("ball") << "Orbelo" << "Bola" << "Bola" << "Pulsa para tirar";
    QTest::newRow("flash") << "Orbelo" << "Destello" << "Bola" << "Tirando";
    QTest::newRow("total") << "Orbelo" << "Orbelus" << "100" << "Total de la tirada";
    QTest::newRow("added roll") << "Orbelo" << "Plus" << "96" << "Tirada sumada";
    QTest::newRow("closed marker") << "Orbelo" << "C" << "Tirada cerrada" << "";
    QTest::newRow("open marker") << "Orbelo" << "A" << "Tirada abierta" << "";
    QTest::newRow("exit coin") << "Orbelo" << "S" << "Salir" << "Cierra Orbelo";
    QTest::newRow("exit coin pushed") << "Orbelo" << "SH" << "Salir" << "Cierra Orbelo";
    QTest::newRow("minimise coin") << "Orbelo" << "M" << "Minimizar" << "Minimiza la ventana";
    QTest::newRow("help coin") << "Orbelo" << "F" << "Ayuda" << "Muestra la leyenda de las monedas";
    QTest::newRow("help window") << "Ayuda" << "Ayuda" << "Ayuda" << "";
    QTest::newRow("return plate") << "Ayuda" << "V" << "Volver" << "Vuelve a la bola";
    QTest::newRow("return plate pushed") << "Ayuda" << "VH" << "Volver" << "Vuelve a la bola";
}

void TestAccessibility::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget *top = window == "Orbelo" ? static_cast<QWidget *>(&m_program->mainWindow()) : m_program->helpWindow();
    QWidget *widget = control == window ? top : top->findChild<QWidget *>(control);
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
    Orbelo &main = m_program->mainWindow();
    const Ui::Orbelo &c = main.controls();
    m_random.queueFace(97);
    QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(110, 150));
    QCOMPARE(accessibleText(c.Orbelus, QAccessible::Name), QStringLiteral("97"));
    QCOMPARE(accessibleText(main.controls().A, QAccessible::Name), QStringLiteral("Tirada abierta"));
    QVERIFY(!(QAccessible::queryAccessibleInterface(c.A)->state().invisible));
    QVERIFY(QAccessible::queryAccessibleInterface(c.C)->state().invisible);
    m_random.queueFace(40);
    QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(110, 150));
    QCOMPARE(accessibleText(c.Orbelus, QAccessible::Name), QStringLiteral("137"));
    QCOMPARE(accessibleText(c.Orbeluss, QAccessible::Name), QStringLiteral("137"));
    QCOMPARE(accessibleText(c.Plus, QAccessible::Name), QStringLiteral("40"));
    // The state never rests on the marker's picture alone.
    QVERIFY(QAccessible::queryAccessibleInterface(c.A)->state().invisible);
    QVERIFY(!(QAccessible::queryAccessibleInterface(c.C)->state().invisible));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
