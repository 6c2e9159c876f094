// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tally.h"
#include "verdict.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The picture of the dice put to the test: the faces of single rolls and
// the totals of whole rolls, each against its exact odds and the band a
// fair die keeps to, under the verdict in one line. It is laid out when
// made, so where a count is drawn can be asked before or after drawing.
class FairnessChart
{
public:
    // made: how the rolls were made, printed under the charts.
    FairnessChart(const FaceTally &faces, const TotalTally &totals, const Verdict &verdict, const QString &made);

    QImage image() const;

    // The centre of a face's mark on the faces' chart.
    QPointF facePoint(int face) const;
    // The band's upper and lower edges on the faces' chart (top < bottom).
    double faceBandTop() const;
    double faceBandBottom() const;
    // The radius of a count's mark that strays outside its band.
    static constexpr double StrayRadius = 5.5;

    // A count outside its band.
    static QColor strayColour();

private:
    QRectF textBox(const QFont &font, double top, const QString &text) const;
    double faceY(double share) const;
    double totalX(double total) const;
    double totalY(double chance) const;

    void drawFaces(QPainter &painter) const;
    void drawTotals(QPainter &painter) const;
    void drawLegend(QPainter &painter) const;

    FaceTally m_faces;
    TotalTally m_totals;
    Verdict m_verdict;
    QString m_made;
    QString m_readingText, m_facesExplanation, m_totalsExplanation;

    QFont m_titleFont, m_headingFont, m_bodyFont, m_readingFont, m_labelFont, m_smallFont;
    int m_height = 0;
    QRectF m_title, m_reading, m_legend, m_facesHeading, m_facesText, m_facesPlot, m_totalsHeading, m_totalsText,
        m_totalsPlot, m_footer;
    // The faces' chart shows shares from m_shareLow to m_shareHigh; the
    // totals' chart chances from 10^m_logLow to 10^m_logHigh.
    double m_shareLow = 0, m_shareHigh = 0;
    double m_logLow = 0, m_logHigh = 0;
};
