// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

struct PinAnswer;
struct ScreenServices;
class QWidget;

// What the adult is told of a PIN typed: nothing when it was right.
QString pinProblem(const PinAnswer& answer, const ScreenServices& services);

// Asks for the adult's PIN over `parent` when one is set, again after each wrong one: true when
// none is set or the right one was typed, false when the adult gave up. For an adult's action in
// any window, the class folder's among them.
bool askAdultPin(QWidget* parent, ScreenServices& services);

// An adult's leave for one opening of a window: asked at the first adult action, and kept until
// the window closes, so an adult at work types the PIN once and a child who comes after finds it
// asked again.
class AdultLeave
{
    Q_DECLARE_TR_FUNCTIONS(AdultLeave)

public:
    explicit AdultLeave(ScreenServices& services);

    bool granted(QWidget* over);
    bool pinIsSet() const;
    // Sets a PIN; or, once the PIN set is typed, changes or removes it. Says when the setting
    // cannot be saved.
    void setOrChangePin(QWidget* over);

private:
    ScreenServices& m_services;
    bool m_granted = false;
};
