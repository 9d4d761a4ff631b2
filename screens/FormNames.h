// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The screens of the program (one unit each):
//  - frmChoose: the child picks an operation.
//  - frmStartMultiply (addition, multiplication) and FrmStartDivide (subtraction, division):
//    the range of numbers and, where offered, the order of the questions.
//  - frmMain: the drill itself, hosting the core's DrillSequencer as its DrillFace.
//  - frmTimeEnd: how long it took, how many extra tries and which facts were missed; Start
//    Over, Practise These (a round of just the facts missed, again on frmMain) or Exit.
//  - frmSplash: the farewell, six seconds long.
//  - frmAbout: the program's name, version, description and System Info.
//  - frmProgress: what the record knows of each player, opened from the choice screen.
//  - frmWhoIsPlaying: the choice of player, first at start and after Start Over when the
//    record has several.
//  - frmReview: the greeting at start when facts are due for review; Review Them asks them on
//    frmMain, as a round like Practise These does.
//  - frmClass: the class this computer shares with, opened from Progress.
//  - frmCheck: the times tables check, started from the setup of multiplication, and its score.
// They share state only through the one AppState and reach each other only by name, through
// the forms runtime: a screen passes control on by unloading itself.

#include <QString>

namespace FormNames {
inline const QString frmChoose = QStringLiteral("frmChoose");
inline const QString frmStartMultiply = QStringLiteral("frmStartMultiply");
inline const QString FrmStartDivide = QStringLiteral("FrmStartDivide");
inline const QString frmMain = QStringLiteral("frmMain");
inline const QString frmTimeEnd = QStringLiteral("frmTimeEnd");
inline const QString frmSplash = QStringLiteral("frmSplash");
inline const QString frmAbout = QStringLiteral("frmAbout");
inline const QString frmProgress = QStringLiteral("frmProgress");
inline const QString frmWhoIsPlaying = QStringLiteral("frmWhoIsPlaying");
inline const QString frmReview = QStringLiteral("frmReview");
inline const QString frmClass = QStringLiteral("frmClass");
inline const QString frmCheck = QStringLiteral("frmCheck");
} // namespace FormNames
