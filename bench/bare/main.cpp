// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

// One 300 x 200 picture and one number in a borderless window centred on the
// screen: what Orbelo's main window shows at start, with none of its logic.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(300, 200);

    QLabel picture(&window);
    picture.setPixmap(QPixmap(QStringLiteral(":/orbelo.jpg")));
    picture.setGeometry(window.rect());

    QLabel number(QStringLiteral("100"), &window);
    number.setFont(QFont(QStringLiteral("Isabella"), 36));
    number.setAlignment(Qt::AlignCenter);
    number.setGeometry(window.rect());

    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
