// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "facefallback.h"
#include "shownfaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

// The faces the program draws in, as Qt chooses them: the numbers' and the
// plain face of the error report, and how many families Qt's database holds
// once the windows have their face. One start each, since the choice is
// made once, before the application.
struct FacesSeen
{
    QString numbers;
    QString plain;
    int families = 0;
};

namespace {

// The report of one start: `tst_shownfaces report` starts as the program
// does, `tst_shownfaces report-every-font` with Qt's whole database, where
// the report's box was written in Qt's own font.
int report(bool everyFont, int argc, char *argv[])
{
    if (!everyFont)
        loadOnlyShownFaces();
    QGuiApplication app(argc, argv);
    const QFont numbers = availableFace(QFont(QString::fromLatin1(numberFaces[0]), 36));
    const QString numbersFamily = QFontInfo(numbers).family();
    const qsizetype families = QFontDatabase::families().size();
    const QFont plain = everyFont ? QFont() : plainFace();
    std::printf("%s\n%s\n%lld\n", qPrintable(numbersFamily), qPrintable(QFontInfo(plain).family()),
                static_cast<long long>(families));
    return 0;
}

} // namespace

class TestShownFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameFacesAsAmongEveryFont_data();
    void sameFacesAsAmongEveryFont();

private:
    FacesSeen started(const QString &mode, const QString &fontConfig);
    QTemporaryDir m_dir;
};

void TestShownFaces::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

FacesSeen TestShownFaces::started(const QString &mode, const QString &fontConfig)
{
    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
    // fontconfig writes the caches of folders it has none of for: this
    // test's own, not the caller's.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    start.setProcessEnvironment(environment);
    start.start(QCoreApplication::applicationFilePath(), {mode});
    if (!start.waitForFinished(60000) || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(mode), start.readAllStandardError().constData());
        return {};
    }
    const QStringList lines = QString::fromUtf8(start.readAllStandardOutput()).split(QLatin1Char('\n'));
    return lines.size() < 3 ? FacesSeen{} : FacesSeen{lines[0], lines[1], lines[2].toInt()};
}

// A font configuration of the player's: the system's own, with what the
// case adds.
static QString playerConfig(const QTemporaryDir &dir, const QString &name, const QString &added)
{
    const QString path = dir.filePath(name + QLatin1String(".conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig>%1</fontconfig>\n")
                   .arg(added)
                   .toUtf8());
    return path;
}

void TestShownFaces::sameFacesAsAmongEveryFont_data()
{
    QTest::addColumn<QString>("fonts");
    QTest::addColumn<QString>("numbers");
    // The player's own fonts folder holds a face named as the forms ask: the
    // test's names a face of the system's so at the scan. fontconfig and Qt
    // take a family's name whatever its case. A folder for each name, since
    // fontconfig keeps a folder's fonts as first scanned.
    const auto ownFaceNamed = [this](const QString &config, const QString &family) {
        const QString folder = m_dir.filePath(config + QLatin1String("-fonts"));
        QDir().mkpath(folder);
        QFile::copy(QStringLiteral("/usr/share/fonts/truetype/klaudia-berenika/Klaudia.ttf"),
                    folder + QLatin1String("/Klaudia.ttf"));
        return playerConfig(
            m_dir, config,
            QStringLiteral(
                "<include>/etc/fonts/fonts.conf</include><dir>%1</dir>"
                "<match target=\"scan\"><test name=\"file\" compare=\"contains\"><string>%1</string></test>"
                "<edit name=\"family\" mode=\"assign\" binding=\"same\"><string>%2</string></edit></match>")
                .arg(folder, family));
    };
    const QString viking = QString::fromLatin1(numberFaces[0]);
    QTest::newRow("the forms' face in the player's folder") << ownFaceNamed(QStringLiteral("viking"), viking) << viking;
    QTest::newRow("the forms' face named in capitals")
        << ownFaceNamed(QStringLiteral("capitals"), viking.toUpper()) << viking.toUpper();
    QTest::newRow("the system's fonts") << playerConfig(m_dir, QStringLiteral("system"),
                                                        QStringLiteral("<include>/etc/fonts/fonts.conf</include>"))
                                        << QString::fromLatin1(numberFaces[1]);
    // Neither number face: the generic serif stands in.
    QTest::newRow("no number face")
        << playerConfig(m_dir, QStringLiteral("dejavu"),
                        QStringLiteral("<include>/etc/fonts/conf.d</include>"
                                       "<dir>/usr/share/fonts/truetype/dejavu</dir>"))
        << QStringLiteral("DejaVu Serif");
}

// Among the few faces the program keeps, Qt picks the same as among all the
// system's fonts, and its database stays small however many the system has.
void TestShownFaces::sameFacesAsAmongEveryFont()
{
    QFETCH(QString, fonts);
    QFETCH(QString, numbers);
    QVERIFY(!fonts.isEmpty());
    const FacesSeen everyFont = started(QStringLiteral("report-every-font"), fonts);
    const FacesSeen shown = started(QStringLiteral("report"), fonts);
    QCOMPARE(everyFont.numbers, numbers);
    QCOMPARE(shown.numbers, everyFont.numbers);
    QVERIFY(!everyFont.plain.isEmpty());
    QCOMPARE(shown.plain, everyFont.plain);
    // The numbers' face and Qt's three generic names.
    QVERIFY2(shown.families <= 4, qPrintable(QString::number(shown.families)));
}

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strncmp(argv[1], "report", 6) == 0)
        return report(std::strcmp(argv[1], "report-every-font") == 0, argc, argv);
    QCoreApplication app(argc, argv);
    TestShownFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shownfaces.moc"
