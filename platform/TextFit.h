#pragma once

#include <QFont>
#include <QString>

// The design font when the text fits the width in it; otherwise the same font made just small
// enough to fit, so that no digit is ever cut off.
QFont fontToFit(const QFont& design, const QString& text, int width);

// The same for text that wraps its words within a box: text that fits on one line keeps the
// design font.
QFont fontToFitLines(const QFont& design, const QString& text, QSize box);
